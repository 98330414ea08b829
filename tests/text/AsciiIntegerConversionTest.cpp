// The integer conversion against boost::lexical_cast<int> under the classic
// locale: every token must be accepted or refused alike, with the same value,
// whatever locale is global when the conversion runs. And the one-pass read
// of the body against scanning the digits first and converting them with
// boost::lexical_cast<int>.

#include "body/PLYRM_AsciiInteger.hpp"
#include "body/PLYRM_AsciiToken.hpp"
#include "support/GlobalLocale.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace morvi {
namespace internal {
namespace {

struct Outcome
{
    bool Accepted;
    int32_t Value;

    bool operator== (const Outcome& theOther) const
    {
        return Accepted == theOther.Accepted && (!Accepted || Value == theOther.Value);
    }
};

template <class Conversion>
Outcome Attempt (const std::string& theToken, Conversion theConversion)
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
                                           "-2147483648", "-2147483649", "-02147483648", "-4294967295",
                                           "+2147483647", "+", "-", "--1", "+-1", "-+1", "1-", "1.000",
                                           " 1", "1 ", "1.5", "1e3", "0x10", "\x00" "1"};
    switch (theRandom() % 4) {
    case 0: {
        const std::size_t anIndex = theRandom() % (sizeof theEdges / sizeof theEdges[0]);
        return anIndex == sizeof theEdges / sizeof theEdges[0] - 1 ? std::string ("\0" "1", 2)
                                                                      : theEdges[anIndex];
    }
    case 1:
        return (theRandom() % 4 == 0 ? "-" : theRandom() % 8 == 0 ? "+" : "")
               + std::to_string (theRandom() % 4294967296u * (theRandom() % 2 + 1));
    default: {
        std::string aToken (theRandom() % 3 == 0 ? theRandom() % 12 : 0, '0');
        const std::size_t aDigits = 1 + theRandom() % 12;
        for (std::size_t i = 0; i < aDigits; ++i) {
            aToken += static_cast<char> ('0' + theRandom() % 10);
        }
        if (theRandom() % 10 == 0) {
            aToken[theRandom() % aToken.size()] = "-+ .,ex/:\t"[theRandom() % 10];
        }
        return aToken;
    }
    }
}

std::string Describe (const Outcome& theOutcome)
{
    return theOutcome.Accepted ? std::to_string (theOutcome.Value) : "refused";
}

// Tokens from the seed, each with what boost::lexical_cast makes of it under
// the global locale of the moment, the classic one in these tests.
struct Expectation
{
    std::vector<std::string> Tokens;
    std::vector<Outcome> Outcomes;

    Expectation (std::size_t theCount, uint64_t theSeed)
    {
        std::mt19937_64 aRandom (theSeed);
        for (std::size_t i = 0; i < theCount; ++i) {
            Tokens.push_back (MakeToken (aRandom));
            Outcomes.push_back (Attempt (Tokens.back(), [] (const char* theData, std::size_t theSize) {
                return boost::lexical_cast<int> (theData, theSize);
            }));
        }
    }

    void ExpectConversionAgrees() const
    {
        std::size_t aMismatches = 0;
        for (std::size_t i = 0; i < Tokens.size(); ++i) {
            const Outcome anActual = Attempt (Tokens[i], PLYRM_AsciiIntegerConversion::Convert);
            if (!(Outcomes[i] == anActual) && ++aMismatches <= 20) {
                ADD_FAILURE() << "\"" << Tokens[i] << "\": boost::lexical_cast " << Describe (Outcomes[i])
                              << ", conversion " << Describe (anActual);
            }
        }
        EXPECT_EQ (aMismatches, 0u);
    }
};

TEST (AsciiIntegerConversion, AgreesWithLexicalCast)
{
    Expectation (500000, 1).ExpectConversionAgrees();
}

TEST (AsciiIntegerConversion, GivesTheValuesAtTheEdges)
{
    auto aConvert = [] (const std::string& theToken) {
        return PLYRM_AsciiIntegerConversion::Convert (theToken.data(), theToken.size());
    };
    EXPECT_EQ (aConvert ("007"), 7);
    EXPECT_EQ (aConvert ("2147483647"), 2147483647);
    EXPECT_EQ (aConvert ("0000000000002147483647"), 2147483647);
    EXPECT_EQ (aConvert ("-2147483648"), INT32_MIN);
    EXPECT_EQ (aConvert ("-0"), 0);
    EXPECT_EQ (aConvert ("+12"), 12);
    EXPECT_THROW (aConvert ("2147483648"), boost::bad_lexical_cast);
    EXPECT_THROW (aConvert ("-2147483649"), boost::bad_lexical_cast);
    EXPECT_THROW (aConvert ("-"), boost::bad_lexical_cast);
    EXPECT_THROW (aConvert (""), boost::bad_lexical_cast);
}

// Text of digit runs of every length, separators, and the bytes that end a
// run otherwise (a sign, a point, a tab, a zero byte, the bytes next to the
// digits and those whose difference to '0' is near 128), cut at random lengths
// so that a run also meets the end of the contents.
std::string MakeText (std::mt19937_64& theRandom)
{
    static const char theOthers[] = {' ', ' ', '\n', '\r', '-', '+', '.', '\t', 'e', '\0', '\xff', '/', ':', '\x89', '\x8a'};
    std::string aText;
    const std::size_t aRuns = 1 + theRandom() % 6;
    for (std::size_t r = 0; r < aRuns; ++r) {
        aText += std::string (theRandom() % 4 == 0 ? theRandom() % 14 : 0, '0');
        // Up to 22 digits: beyond 19 a value no longer fits 64 bits.
        const std::size_t aDigits = theRandom() % (theRandom() % 4 == 0 ? 23 : 13);
        for (std::size_t i = 0; i < aDigits; ++i) {
            aText += static_cast<char> ('0' + theRandom() % 10);
        }
        const std::size_t anOthers = theRandom() % 3;
        for (std::size_t i = 0; i < anOthers; ++i) {
            aText += theOthers[theRandom() % sizeof theOthers];
        }
    }
    return aText;
}

// Every read until the end: the same values or refusals, and the source left
// on the same byte after each.
TEST (AsciiInteger, ReadsAsScanningThenLexicalCast)
{
    std::mt19937_64 aRandom (3);
    std::size_t aMismatches = 0;
    for (std::size_t t = 0; t < 100000; ++t) {
        const std::string aText = MakeText (aRandom);
        PLYRM_ByteSource anExpected {aText.data(), aText.size(), 0, aText.size()};
        PLYRM_ByteSource anActual = anExpected;
        while (anExpected.Position < anExpected.Length) {
            const uint64_t aStart = anExpected.Position;
            const Outcome aWanted = Attempt (aText, [&anExpected] (const char*, std::size_t) {
                const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (anExpected);
                return boost::lexical_cast<int> (aToken.Begin, aToken.Size);
            });
            const Outcome aGot = Attempt (aText, [&anActual] (const char*, std::size_t) {
                return PLYRM_AsciiInteger::Read (anActual);
            });
            if ((!(aWanted == aGot) || anExpected.Position != anActual.Position) && ++aMismatches <= 20) {
                ADD_FAILURE() << "\"" << aText << "\" at " << aStart << ": scan and boost::lexical_cast "
                              << Describe (aWanted) << ", read " << Describe (aGot) << " (ends at "
                              << anActual.Position << ")";
            }
            anActual.Position = anExpected.Position;
        }
    }
    EXPECT_EQ (aMismatches, 0u);
}

// Runs whose value does not fit where it is summed, next to runs of leading
// zeros that convert.
TEST (AsciiInteger, ReadsTheValuesAtTheEdges)
{
    struct Case
    {
        const char* Text;
        bool Converts;
        int32_t Value;
        uint64_t End;
    };
    for (const Case& aCase : {Case {"2147483647 1", true, 2147483647, 11}, Case {"2147483648 1", false, 0, 11},
                              Case {"000000000002147483647 1", true, 2147483647, 22},
                              Case {"18446744073709551617 1", false, 0, 21},
                              Case {"36893488147419103233 1", false, 0, 21}, Case {"-1 1", false, 0, 1},
                              Case {"7", true, 7, 1}}) {
        const std::string aText = aCase.Text;
        PLYRM_ByteSource aSource {aText.data(), aText.size(), 0, aText.size()};
        const Outcome anOutcome = Attempt (aText, [&aSource] (const char*, std::size_t) {
            return PLYRM_AsciiInteger::Read (aSource);
        });
        EXPECT_TRUE (anOutcome == (Outcome {aCase.Converts, aCase.Value})) << aText << ": " << Describe (anOutcome);
        EXPECT_EQ (aSource.Position, aCase.End) << aText;
    }
}

// Digits grouped by the digit 1: an absurd locale, but one under which
// boost::lexical_cast reads digits alone otherwise.
class OnesGroupThousands : public std::numpunct<char>
{
protected:
    char do_thousands_sep() const override { return '1'; }
    std::string do_grouping() const override { return "\3"; }
};

// Under a locale that groups digits boost::lexical_cast<int> takes "1.000"
// as 1000; PLY text has no grouping, so the conversion must convert as under
// the classic locale.
TEST (AsciiIntegerConversion, IgnoresTheGlobalLocale)
{
    const Expectation anExpectation (20000, 2);
    {
        const test::GlobalLocale aLocale (std::locale (std::locale::classic(), new OnesGroupThousands));
        anExpectation.ExpectConversionAgrees();
    }
    {
        const test::GlobalLocale aLocale (test::GlobalLocale::CommaNumbers());
        anExpectation.ExpectConversionAgrees();
        EXPECT_THROW (PLYRM_AsciiIntegerConversion::Convert ("1.000", 5), boost::bad_lexical_cast);
    }
    const std::optional<std::locale> aGerman = test::GlobalLocale::German();
    if (!aGerman) {
        GTEST_SKIP() << test::GlobalLocale::GermanMissing();
    }
    const test::GlobalLocale aLocale (*aGerman);
    anExpectation.ExpectConversionAgrees();
}

} // namespace
} // namespace internal
} // namespace morvi
