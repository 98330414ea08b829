// The integer conversion against boost::lexical_cast<int>: every token must
// be accepted or refused alike, with the same value.

#include "body/PLYRM_AsciiIntegerConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <random>
#include <string>

namespace morvi {
namespace internal {
namespace {

// What one conversion did with a token: the value it gave, or the fact that it refused. Turning
// the exception into data lets two conversions be compared with one operator.
struct Outcome
{
    bool Accepted;
    int32_t Value;

    bool operator== (const Outcome& theOther) const
    {
        // Value counts only when both sides accepted; two refusals are equal whatever Value holds.
        return Accepted == theOther.Accepted && (!Accepted || Value == theOther.Value);
    }
};

// Takes any callable of a pointer and a size. Only boost::bad_lexical_cast counts as a refusal; an
// exception of another type leaves this function and fails the test.
template <class Conversion>
Outcome Run (const std::string& theToken, Conversion theConversion)
{
    try {
        return {true, theConversion (theToken.data(), theToken.size())};
    } catch (const boost::bad_lexical_cast&) {
        return {false, 0};
    }
}

// Digits of every length around the ten that reach 2147483647, leading
// zeros, the values at the edges of the int and unsigned ranges, and a few
// tokens that are not digits alone.
std::string MakeToken (std::mt19937_64& theRandom)
{
    static const char* const theEdges[] = {"", "0", "00", "2147483647", "2147483648", "02147483647",
                                           "4294967295", "4294967296", "9999999999", "10000000000",
                                           "0000000000000000000000000000000000000007", "-1", "+1", "-0",
                                           " 1", "1 ", "1.5", "1e3", "0x10", "\x00" "1"};
    // One draw in four takes a fixed edge token, one in four a random number, and the remaining
    // half a string built digit by digit.
    switch (theRandom() % 4) {
    case 0: {
        const std::size_t anIndex = theRandom() % (sizeof theEdges / sizeof theEdges[0]);
        // The last entry starts with a zero byte, so as a C string it would become an empty token.
        // It is built with its length instead, which keeps both bytes.
        return anIndex == sizeof theEdges / sizeof theEdges[0] - 1 ? std::string ("\0" "1", 2)
                                                                      : theEdges[anIndex];
    }
    case 1:
        // The factor of 1 or 2 carries the number up to 8589934590, so values inside int, above
        // int and above unsigned int all occur.
        return std::to_string (theRandom() % 4294967296u * (theRandom() % 2 + 1));
    default: {
        // A third of these tokens start with 0 to 11 zeros, followed by 1 to 12 digits. The zeros
        // make long tokens whose value may still fit.
        std::string aToken (theRandom() % 3 == 0 ? theRandom() % 12 : 0, '0');
        const std::size_t aDigits = 1 + theRandom() % 12;
        for (std::size_t i = 0; i < aDigits; ++i) {
            aToken += static_cast<char> ('0' + theRandom() % 10);
        }
        if (theRandom() % 10 == 0) {
            // Overwrites one byte, possibly the first or last. '/' and ':' are the ASCII
            // neighbours of '0' and '9', which catches a digit test that is off by one. At least
            // one digit was added, so the modulus is never zero.
            aToken[theRandom() % aToken.size()] = "-+ .ex/:\t"[theRandom() % 9];
        }
        return aToken;
    }
    }
}

void ExpectAgreement (std::size_t theCount, uint64_t theSeed)
{
    const PLYRM_AsciiIntegerConversion aConversion;
    // The seed is fixed, so a failing run can be repeated with the same tokens.
    std::mt19937_64 aRandom (theSeed);
    std::size_t aMismatches = 0;
    for (std::size_t i = 0; i < theCount; ++i) {
        const std::string aToken = MakeToken (aRandom);
        const Outcome anExpected =
            Run (aToken, [] (const char* theData, std::size_t theSize) { return boost::lexical_cast<int> (theData, theSize); });
        const Outcome anActual = Run (aToken, [&aConversion] (const char* theData, std::size_t theSize) {
            return aConversion.Convert (theData, theSize);
        });
        // The increment runs only on a mismatch, and on every one: the first 20 are printed, while
        // the count goes on for the check after the loop.
        if (!(anExpected == anActual) && ++aMismatches <= 20) {
            ADD_FAILURE() << "\"" << aToken << "\": boost::lexical_cast "
                          << (anExpected.Accepted ? std::to_string (anExpected.Value) : "refuses") << ", conversion "
                          << (anActual.Accepted ? std::to_string (anActual.Value) : "refuses");
        }
    }
    EXPECT_EQ (aMismatches, 0u);
}

TEST (AsciiIntegerConversion, AgreesWithLexicalCast)
{
    ExpectAgreement (500000, 1);
}

TEST (AsciiIntegerConversion, GivesTheValuesAtTheEdges)
{
    const PLYRM_AsciiIntegerConversion aConversion;
    auto aConvert = [&aConversion] (const std::string& theToken) {
        return aConversion.Convert (theToken.data(), theToken.size());
    };
    EXPECT_EQ (aConvert ("007"), 7);
    EXPECT_EQ (aConvert ("2147483647"), 2147483647);
    // Twenty-two digits, but the twelve leading zeros add nothing to the value, so length alone
    // must not cause a refusal.
    EXPECT_EQ (aConvert ("0000000000002147483647"), 2147483647);
    EXPECT_THROW (aConvert ("2147483648"), boost::bad_lexical_cast);
    EXPECT_THROW (aConvert (""), boost::bad_lexical_cast);
}

// Digits grouped by the digit 1: an absurd locale, but one under which
// boost::lexical_cast reads digits otherwise, so the conversion must leave
// it to boost::lexical_cast.
class OnesGroupThousands : public std::numpunct<char>
{
protected:
    char do_thousands_sep() const override { return '1'; }
    // The byte of value 3, not the character '3', stands for groups of three digits; the last size
    // given repeats for all further groups.
    std::string do_grouping() const override { return "\3"; }
};

TEST (AsciiIntegerConversion, FollowsAnotherGlobalLocale)
{
    // The new locale owns the facet, so it needs no delete. The global locale is shared by the
    // whole process, so the previous one is kept to be put back.
    const std::locale aPrevious = std::locale::global (std::locale (std::locale::classic(), new OnesGroupThousands));
    ExpectAgreement (20000, 2);
    std::locale::global (aPrevious);
}

} // namespace
} // namespace internal
} // namespace morvi
