#pragma once

#include <cstddef>
#include <cstdint>

namespace morvi {
namespace internal {

// Converts an ASCII body token to a 32-bit integer exactly as
// boost::lexical_cast<int> does: the same tokens are accepted and refused
// (boost::bad_lexical_cast), with the same values.
//
// boost::lexical_cast looks the global locale up for every token, which
// costs more than converting it. A token of one to ten decimal digits is
// converted here instead, where the two provably agree: under the classic
// global locale boost::lexical_cast reads such a token digit by digit with
// no grouping, and takes it when its value is at most 2147483647. Every
// other token (longer, signed, with any other byte, or empty) and every
// token under another locale goes to boost::lexical_cast itself.
class PLYRM_AsciiIntegerConversion
{
public:
    // Takes note of the global locale: a reader makes its conversion when the
    // read begins, so the locale in force then holds for the whole read.
    PLYRM_AsciiIntegerConversion();

    int32_t Convert (const char* theToken, std::size_t theSize) const
    {
        if (myIsClassicLocale && theSize != 0 && theSize <= 10) {
            uint64_t aValue = 0;
            std::size_t i = 0;
            for (; i < theSize && static_cast<unsigned char> (theToken[i] - '0') <= 9; ++i) {
                aValue = 10 * aValue + static_cast<uint64_t> (theToken[i] - '0');
            }
            if (i == theSize && aValue <= INT32_MAX) {
                return static_cast<int32_t> (aValue);
            }
        }
        return ConvertSlowly (theToken, theSize);
    }

private:
    // boost::lexical_cast<int>; throws boost::bad_lexical_cast.
    static int32_t ConvertSlowly (const char* theToken, std::size_t theSize);

    bool myIsClassicLocale;
};

} // namespace internal
} // namespace morvi
