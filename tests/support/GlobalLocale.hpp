// Host applications that put their users' locale in force as the C++ global
// locale (std::locale::global (std::locale (""))): the locales under which
// PLY text must still read as it does under the classic one.
#pragma once

#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace morvi {
namespace test {

// Puts a locale in force as the global locale for the scope, then brings
// back the one before.
class GlobalLocale
{
public:
    explicit GlobalLocale (const std::locale& theLocale) : myPrevious (std::locale::global (theLocale)) {}

    GlobalLocale (const GlobalLocale&) = delete;
    GlobalLocale& operator= (const GlobalLocale&) = delete;

    ~GlobalLocale() { std::locale::global (myPrevious); }

    // A decimal comma, and a point that groups digits by three: the numbers
    // of a German locale, made here so that every platform has them.
    static std::locale CommaNumbers() { return std::locale (std::locale::classic(), new CommaNumpunct); }

    // The German locale of the C library, which also changes the C locale
    // (printf, strtod) when it is made global; none where it is not
    // installed.
    static std::optional<std::locale> German()
    {
        try {
            return std::locale (theGermanName);
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }

    // Why a test under German() did not run.
    static std::string GermanMissing()
    {
        return std::string ("the locale ") + theGermanName
               + " is not available here (on Debian scripts/install-deps build generates it; MinGW's C++ library"
                 " knows no named locale): the part under it did not run, the one under CommaNumbers() did";
    }

private:
    static constexpr const char* theGermanName = "de_DE.UTF-8";

    class CommaNumpunct : public std::numpunct<char>
    {
    protected:
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale myPrevious;
};

} // namespace test
} // namespace morvi
