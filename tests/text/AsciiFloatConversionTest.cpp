// The float conversion against boost::lexical_cast<float> over millions of
// generated tokens: every token must be accepted or refused alike, and an
// accepted token must give the same bits.

#include "support/GlobalLocale.hpp"
#include "text/PLYRM_AsciiFloatConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace morvi {
namespace internal {
namespace {

struct Outcome
{
    bool Accepted;
    uint32_t Bits;

    bool operator== (const Outcome& theOther) const
    {
        return Accepted == theOther.Accepted && (!Accepted || Bits == theOther.Bits);
    }
};

uint32_t BitsOf (float theValue)
{
    uint32_t aBits;
    std::memcpy (&aBits, &theValue, sizeof aBits);
    return aBits;
}

float FloatOf (uint32_t theBits)
{
    float aValue;
    std::memcpy (&aValue, &theBits, sizeof aValue);
    return aValue;
}

template <class Conversion>
Outcome Run (const std::string& theToken, Conversion theConversion)
{
    try {
        return {true, BitsOf (theConversion (theToken.data(), theToken.size()))};
    } catch (const boost::bad_lexical_cast&) {
        return {false, 0};
    }
}

std::string Printable (const std::string& theToken)
{
    std::string aText = "\"";
    for (const char aByte : theToken) {
        if (aByte >= 0x20 && aByte < 0x7f) {
            aText += aByte;
        } else {
            char anEscape[8];
            std::snprintf (anEscape, sizeof anEscape, "\\x%02x", static_cast<unsigned char> (aByte));
            aText += anEscape;
        }
    }
    return aText + "\"";
}

std::string Describe (const Outcome& theOutcome)
{
    if (!theOutcome.Accepted) {
        return "refused";
    }
    char aText[64];
    std::snprintf (aText, sizeof aText, "%.9g (bits %08x)", static_cast<double> (FloatOf (theOutcome.Bits)),
                   theOutcome.Bits);
    return aText;
}

// Tokens of every kind an ASCII body can hold, from one fixed seed so that
// a failure can be repeated.
class TokenMaker
{
public:
    explicit TokenMaker (uint64_t theSeed) : myRandom (theSeed) {}

    std::string Next()
    {
        // Mostly numbers that convert, which the fast path takes; refused
        // tokens cost an exception on either side and are fewer.
        switch (Below (20)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return Signed (Printed (RandomFloat()));
        case 4:
        case 5:
        case 6:
        case 7:
            return Signed (Printed (RandomSmallFloat()));
        case 8:
        case 9:
        case 10:
            return Signed (Halfway());
        case 11:
        case 12:
        case 13:
            return Signed (LongMantissa());
        case 14:
        case 15:
            return Signed (Boundary());
        case 16:
            return Signed (Word());
        case 17:
            return Mutated (Printed (RandomSmallFloat()));
        case 18:
            return Signed (Shapes());
        default:
            return Mutated (Next());
        }
    }

private:
    uint64_t Below (uint64_t theBound) { return myRandom() % theBound; }

    // Any finite float, subnormals included.
    float RandomFloat()
    {
        for (;;) {
            const float aValue = FloatOf (static_cast<uint32_t> (myRandom()));
            if (std::isfinite (aValue)) {
                return aValue;
            }
        }
    }

    // Values of the size a mesh holds.
    float RandomSmallFloat()
    {
        std::uniform_real_distribution<double> aMagnitude (-4.0, 4.0);
        return static_cast<float> (std::pow (10.0, aMagnitude (myRandom)));
    }

    std::string Printed (float theValue)
    {
        char aText[128];
        const double aValue = static_cast<double> (theValue);
        switch (Below (6)) {
        case 0: {
            const std::to_chars_result aResult = std::to_chars (aText, aText + sizeof aText, theValue);
            return std::string (aText, aResult.ptr);
        }
        case 1:
            std::snprintf (aText, sizeof aText, "%.*g", static_cast<int> (1 + Below (12)), aValue);
            return aText;
        case 2:
            std::snprintf (aText, sizeof aText, "%.*e", static_cast<int> (Below (14)), aValue);
            return aText;
        case 3:
            std::snprintf (aText, sizeof aText, "%.*E", static_cast<int> (Below (14)), aValue);
            return aText;
        case 4:
            if (std::fabs (aValue) < 1e30) {
                std::snprintf (aText, sizeof aText, "%.*f", static_cast<int> (Below (12)), aValue);
                return aText;
            }
            return Printed (theValue);
        default:
            // The exact value of the float, to the last digit.
            std::snprintf (aText, sizeof aText, "%.60e", aValue);
            return aText;
        }
    }

    // Exactly between two neighbouring floats, or a hair off it: where
    // rounding to nearest, ties to even, decides.
    std::string Halfway()
    {
        const float aLow = Below (2) == 0 ? RandomFloat() : RandomSmallFloat();
        const float aHigh = std::nextafter (aLow, std::numeric_limits<float>::infinity());
        if (!std::isfinite (aHigh)) {
            return Halfway();
        }
        const double aMiddle = (static_cast<double> (aLow) + static_cast<double> (aHigh)) / 2.0;
        char aText[128];
        std::snprintf (aText, sizeof aText, "%.70e", aMiddle);
        std::string aToken = aText;
        const std::size_t anExponent = aToken.find ('e');
        switch (Below (3)) {
        case 0:
            return aToken;
        case 1: {
            // Just above: one more digit at the end of the mantissa.
            aToken.insert (anExponent, "1");
            return aToken;
        }
        default: {
            // Shorter: the decimal cut after a random number of digits.
            const std::size_t aCut = 3 + Below (anExponent - 3);
            return aToken.substr (0, aCut) + aToken.substr (anExponent);
        }
        }
    }

    std::string Digits (std::size_t theCount)
    {
        std::string aDigits;
        for (std::size_t i = 0; i < theCount; ++i) {
            aDigits += static_cast<char> ('0' + Below (10));
        }
        return aDigits;
    }

    std::string LongMantissa()
    {
        std::string aToken = Digits (1 + Below (120));
        if (Below (3) != 0) {
            aToken.insert (Below (aToken.size() + 1), ".");
        }
        if (Below (2) == 0) {
            aToken = std::string (Below (30), '0') + aToken;
        }
        if (Below (3) != 0) {
            aToken += Below (2) == 0 ? "e" : "E";
            const int anExponent = static_cast<int> (Below (181)) - 120;
            aToken += (anExponent >= 0 && Below (2) == 0 ? "+" : "") + std::to_string (anExponent);
        }
        return aToken;
    }

    std::string Boundary()
    {
        static const char* const theTokens[] = {
            // The largest float, the midpoint above it (which rounds to
            // infinity) and values close to both.
            "3.4028234663852886e38", "3.40282346638528859811704183484516925440e+38", "3.4028235e38",
            "3.40282356779733661637539395458142568447e38", "3.40282356779733661637539395458142568448e38",
            "3.4028235677973366e38", "3.4028235677973365e38", "3.4028236e38", "340282346638528859811704183484516925440",
            "340282356779733661637539395458142568448", "1e38", "9.99e38", "1e39",
            // The smallest normal float and its neighbours.
            "1.17549435e-38", "1.1754943508222875e-38", "1.1754942e-38", "1.17549421e-38",
            // The smallest subnormal, half of it (which rounds to zero, ties
            // to even) and just above half.
            "1.40129846e-45", "1.4e-45", "1.401298464324817070923729583289916131280e-45", "7.00649232162408535461864791644958065640e-46",
            "7.006492321624085354618647916449580656402e-46", "7.0064923216240854e-46", "7e-46", "7.1e-46", "1e-45",
            "2.8e-45", "2.1019476964872256e-45",
            // Underflow and overflow far away, and exponents of many digits.
            "1e-46", "1e-50", "1e-400", "1e400", "1e-99999999999999999999", "1e99999999999999999999",
            "1e0000000000000000000005", "0e99999", "0.0e-99999", "0000000000000000000000000001e-10",
            "0.000000000000000000000000000000000000000000001", "100000000000000000000000000000000000000000",
            // Zeros and small integers.
            "0", "0.", ".0", "0.0", "00", "0e0", "1", "7", "10", "16777216", "16777217", "16777219",
        };
        return theTokens[Below (sizeof theTokens / sizeof theTokens[0])];
    }

    // inf, infinity and nan in every letter case, also misspelt and with a
    // payload.
    std::string Word()
    {
        static const char* const theWords[] = {"inf", "infinity", "nan", "nan()", "nan(1)", "nan(abc)", "nan(",
                                               "nan)", "infinit", "infinityy", "in", "na", "nanq", "infx",
                                               "nan(())", "snan", "i", "n"};
        std::string aWord = theWords[Below (sizeof theWords / sizeof theWords[0])];
        for (char& aLetter : aWord) {
            if (Below (2) == 0) {
                aLetter = static_cast<char> (std::toupper (static_cast<unsigned char> (aLetter)));
            }
        }
        return aWord;
    }

    // Short shapes around the grammar's corners.
    std::string Shapes()
    {
        static const char* const theShapes[] = {
            "", ".", "e", "E", "e5", ".e5", "1e", "1E", "1e+", "1e-", "1.e", "1.5e", "1.5e+", "1.5e-", "5.", ".5",
            "5.e3", ".5e3", "1e5", "1E5", "1e+5", "1e-5", "1.5-", "1.5+", "1..5", "1.5.", "1e5e5", "1e5.5", "1e.5",
            "0x1p3", "0x10", "0X1P-2", "1,5", "1_000", "1f", "1.5f", "1d", "--1", "+-1", "-+1", "++1", "1-", "1+",
            "+", "-", "+.", "-.", "+e1", "1 ", " 1", "1\t", "\t1", "1\n", "\x00" "1", "1\x00", "1\xff", "\xb2",
            "\xef\xbc\x91", "1e+05", "1e-05", "1E+005",
        };
        const std::size_t anIndex = Below (sizeof theShapes / sizeof theShapes[0]);
        // Spelled with its length, so that the tokens holding a zero byte
        // keep it.
        static const std::size_t theLengths[] = {
            0, 1, 1, 1, 2, 3, 2, 2, 3, 3, 3, 4, 5, 5, 2, 2, 4, 4, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 4,
            5, 4, 6, 3, 5, 2, 4, 2, 3, 3, 3, 3, 2, 2, 1, 1, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1,
            3, 5, 5, 6,
        };
        static_assert (sizeof theLengths / sizeof theLengths[0] == sizeof theShapes / sizeof theShapes[0],
                       "one length per shape");
        return std::string (theShapes[anIndex], theLengths[anIndex]);
    }

    std::string Signed (const std::string& theToken)
    {
        switch (Below (4)) {
        case 0:
            return "-" + theToken;
        case 1:
            return "+" + theToken;
        default:
            return theToken;
        }
    }

    // One byte put in, taken out or changed: trailing and leading garbage,
    // doubled signs, stray letters and bytes.
    std::string Mutated (std::string theToken)
    {
        static const char theAlphabet[] = "0123456789+-.eE \t,;xXpPiInNaAfFtTyY()\x01\x7f\xff";
        const char aByte = Below (20) == 0 ? '\0' : theAlphabet[Below (sizeof theAlphabet - 1)];
        const std::size_t anAt = Below (theToken.size() + 1);
        switch (Below (5)) {
        case 0:
            theToken += aByte;
            break;
        case 1:
            theToken.insert (theToken.begin(), aByte);
            break;
        case 2:
            theToken.insert (theToken.begin() + static_cast<std::ptrdiff_t> (anAt), aByte);
            break;
        case 3:
            if (anAt < theToken.size()) {
                theToken.erase (anAt, 1);
            }
            break;
        default:
            if (anAt < theToken.size()) {
                theToken[anAt] = aByte;
            }
            break;
        }
        return theToken;
    }

    std::mt19937_64 myRandom;
};

struct Comparison
{
    std::size_t Tokens = 0;
    std::size_t Accepted = 0;
    std::size_t Mismatches = 0;
    std::string FirstMismatches;
};

// Each token converted by boost::lexical_cast under the global locale of the
// moment (the classic one in these tests), then by the conversion under
// theLocale, or under the same locale when there is none.
Comparison Compare (std::size_t theCount, uint64_t theSeed, const std::optional<std::locale>& theLocale = std::nullopt)
{
    TokenMaker aMaker (theSeed);
    std::vector<std::string> aTokens;
    std::vector<Outcome> anExpected;
    for (std::size_t i = 0; i < theCount; ++i) {
        aTokens.push_back (aMaker.Next());
        anExpected.push_back (Run (aTokens.back(), [] (const char* theData, std::size_t theSize) {
            return boost::lexical_cast<float> (theData, theSize);
        }));
    }
    std::optional<test::GlobalLocale> aLocale;
    if (theLocale) {
        aLocale.emplace (*theLocale);
    }
    const PLYRM_AsciiFloatConversion aConversion;
    Comparison aResult;
    for (std::size_t i = 0; i < theCount; ++i) {
        const Outcome anActual = Run (aTokens[i], [&aConversion] (const char* theData, std::size_t theSize) {
            return aConversion.Convert (theData, theSize);
        });
        ++aResult.Tokens;
        aResult.Accepted += anExpected[i].Accepted ? 1 : 0;
        if (!(anExpected[i] == anActual)) {
            if (++aResult.Mismatches <= 20) {
                aResult.FirstMismatches += Printable (aTokens[i]) + ": boost::lexical_cast " + Describe (anExpected[i])
                                           + ", conversion " + Describe (anActual) + "\n";
            }
        }
    }
    return aResult;
}

// Two million tokens in four shards of their own seed, which the test run
// can take side by side.
class AsciiFloatConversionShard : public ::testing::TestWithParam<uint64_t>
{};

TEST_P (AsciiFloatConversionShard, AgreesWithLexicalCast)
{
    const Comparison aResult = Compare (500000, GetParam());
    EXPECT_EQ (aResult.Mismatches, 0u) << aResult.FirstMismatches;
    // Most tokens are numbers that convert, so that the fast path is what
    // is compared.
    EXPECT_GT (aResult.Accepted, aResult.Tokens * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P (Seeds, AsciiFloatConversionShard, ::testing::Values (20240601u, 2u, 3u, 4u));

TEST (AsciiFloatConversion, GivesTheValuesOfTheSpecialForms)
{
    const PLYRM_AsciiFloatConversion aConversion;
    auto aConvert = [&aConversion] (const std::string& theToken) {
        return aConversion.Convert (theToken.data(), theToken.size());
    };
    EXPECT_EQ (BitsOf (aConvert ("-0")), 0x80000000u);
    EXPECT_EQ (BitsOf (aConvert ("-1e-50")), 0x80000000u);
    EXPECT_EQ (BitsOf (aConvert ("1.4e-45")), 0x00000001u);
    EXPECT_EQ (BitsOf (aConvert ("3.4028235e38")), 0x7f7fffffu);
    EXPECT_EQ (aConvert ("+.5"), 0.5f);
    EXPECT_EQ (aConvert ("-INFINITY"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE (std::isnan (aConvert ("NaN")));
    EXPECT_THROW (aConvert ("3.4028236e38"), boost::bad_lexical_cast);
    EXPECT_THROW (aConvert ("1.5e"), boost::bad_lexical_cast);
    EXPECT_THROW (aConvert (""), boost::bad_lexical_cast);
}

// PLY text has a decimal point whatever the host's locale: under a decimal
// comma boost::lexical_cast<float> refuses "1.5" and takes "1.000" as 1000,
// so the conversion must convert as under the classic locale, on its fast
// path and on the other.
TEST (AsciiFloatConversion, IgnoresTheGlobalLocale)
{
    const Comparison aComma = Compare (50000, 7, test::GlobalLocale::CommaNumbers());
    EXPECT_EQ (aComma.Mismatches, 0u) << aComma.FirstMismatches;
    {
        const test::GlobalLocale aLocale (test::GlobalLocale::CommaNumbers());
        const PLYRM_AsciiFloatConversion aConversion;
        EXPECT_EQ (aConversion.Convert ("1.000", 5), 1.0f);
        EXPECT_EQ (aConversion.Convert ("1.5e-50", 7), 0.0f);
        EXPECT_THROW (aConversion.Convert ("1,5", 3), boost::bad_lexical_cast);
        EXPECT_THROW (aConversion.Convert ("1,5e-50", 7), boost::bad_lexical_cast);
    }
    const std::optional<std::locale> aGerman = test::GlobalLocale::German();
    if (!aGerman) {
        GTEST_SKIP() << test::GlobalLocale::GermanMissing();
    }
    const Comparison aResult = Compare (50000, 8, aGerman);
    EXPECT_EQ (aResult.Mismatches, 0u) << aResult.FirstMismatches;
}

TEST (AsciiFloatConversion, FollowsTheRoundingMode)
{
    for (const int aMode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ (std::fesetround (aMode), 0);
        const Comparison aResult = Compare (50000, 11);
        // Every token then takes the way of the stream, which must not
        // follow the global locale either.
        const Comparison aComma = Compare (10000, 12, test::GlobalLocale::CommaNumbers());
        std::fesetround (FE_TONEAREST);
        EXPECT_EQ (aResult.Mismatches, 0u) << "rounding mode " << aMode << "\n" << aResult.FirstMismatches;
        EXPECT_EQ (aComma.Mismatches, 0u) << "rounding mode " << aMode << ", decimal comma\n" << aComma.FirstMismatches;
    }
}

} // namespace
} // namespace internal
} // namespace morvi
