/*
 * Runs the ASCII body readers over short texts and checks both the values they return and the
 * position they leave behind. Each table entry goes through Check, which reads value after value
 * from a single HeapSource, so a read that stops at the wrong byte also spoils the next one. One
 * table is shared by the integer readers and another serves the float reader, because the two
 * kinds end a token differently. A last test covers data that holds a zero byte.
 */
#include "body/BodyFixtures.hpp"

#include "body/PLYRM_AsciiReaderChar.hpp"
#include "body/PLYRM_AsciiReaderFloat.hpp"
#include "body/PLYRM_AsciiReaderInt.hpp"
#include "body/PLYRM_AsciiReaderShort.hpp"
#include "body/PLYRM_AsciiReaderUChar.hpp"
#include "body/PLYRM_AsciiReaderUInt.hpp"
#include "body/PLYRM_AsciiReaderUShort.hpp"

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace morvi {
namespace internal {
namespace {

using test::HeapSource;

// Values read one after another from `Text`; when `ThenFails`, the read after
// them throws boost::bad_lexical_cast. `End` is the position left after the
// last read, failed or not.
struct AsciiCase
{
    // Becomes the last part of the gtest name, so it must be unique within its table and use only
    // letters and digits.
    const char* Name;
    std::string Text;
    std::vector<double> Values;
    bool ThenFails;
    uint64_t End;
};

// Found by gtest through argument-dependent lookup; without it a failing case would be shown as a
// dump of its bytes.
void PrintTo (const AsciiCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.Name;
}

template <class Reader>
void Check (const Reader& theReader, const AsciiCase& theCase)
{
    HeapSource aData (theCase.Text);
    for (double anExpected : theCase.Values) {
        // A double holds every 32-bit integer and every float exactly, so the comparison below
        // needs no tolerance.
        const double aValue = theReader.Read (aData.Source);
        // NaN is unequal even to itself, so it needs its own check.
        if (std::isnan (anExpected)) {
            EXPECT_TRUE (std::isnan (aValue));
        } else {
            EXPECT_EQ (aValue, anExpected);
        }
    }
    if (theCase.ThenFails) {
        EXPECT_THROW (theReader.Read (aData.Source), boost::bad_lexical_cast);
    }
    // Checked after a refused read too: the reader has by then moved past the bad token and its
    // separator.
    EXPECT_EQ (aData.Source.Position, theCase.End);
}

class AsciiIntegerRead : public testing::TestWithParam<AsciiCase>
{};

// The declared width plays no part in ASCII: even the char reader returns 300, and the unsigned
// int reader refuses 2147483648.
TEST_P (AsciiIntegerRead, EveryIntegerReaderReadsTheSame)
{
    Check (PLYRM_AsciiReaderChar(), GetParam());
    Check (PLYRM_AsciiReaderUChar(), GetParam());
    Check (PLYRM_AsciiReaderShort(), GetParam());
    Check (PLYRM_AsciiReaderUShort(), GetParam());
    Check (PLYRM_AsciiReaderInt(), GetParam());
    Check (PLYRM_AsciiReaderUInt(), GetParam());
}

// The first byte that is not a digit ends the token and is passed, whatever it is; spaces and line
// ends after it are passed as well, but not a tab. In "3\t\t4" the first read takes "3" and one
// tab, and the second finds an empty token at the other tab, passes it and fails at 3. In "-1 2"
// the minus ends an empty token, so the read fails at 1.
INSTANTIATE_TEST_SUITE_P (
    Tokens, AsciiIntegerRead,
    testing::Values (
        AsciiCase {"LeadingZeros", "007 ", {7}, false, 4},
        AsciiCase {"LargestInt", "2147483647", {2147483647.0}, false, 10},
        AsciiCase {"AboveLargestInt", "2147483648 1", {}, true, 11},
        AsciiCase {"NoRangeCheck", "300\n", {300}, false, 4},
        AsciiCase {"PointEndsTheToken", "3.7", {3, 7}, false, 3},
        AsciiCase {"OneTabIsPassed", "3\t4", {3, 4}, false, 3},
        AsciiCase {"SecondTabFails", "3\t\t4", {3}, true, 3},
        AsciiCase {"MinusEndsAnEmptyToken", "-1 2", {}, true, 1},
        AsciiCase {"PlusEndsAnEmptyToken", "+1", {}, true, 1},
        AsciiCase {"SeveralSeparators", "1   2\r\n\r\n3 \n", {1, 2, 3}, false, 12},
        AsciiCase {"SpaceBeforeTheFirstValue", " 1", {}, true, 1},
        AsciiCase {"EndOfData", "12", {12}, true, 2},
        AsciiCase {"EmptyData", "", {}, true, 0}),
    [] (const testing::TestParamInfo<AsciiCase>& theInfo) { return std::string (theInfo.param.Name); });

class AsciiFloatRead : public testing::TestWithParam<AsciiCase>
{};

TEST_P (AsciiFloatRead, ConvertsTheWholeToken)
{
    Check (PLYRM_AsciiReaderFloat(), GetParam());
}

const double theInfinity = std::numeric_limits<double>::infinity();
const double theNaN = std::numeric_limits<double>::quiet_NaN();

// A tab does not end a float token, unlike an integer one: "1\t2 3" gives the token "1\t2", which
// is refused with the position at 4, after the space. "1.5e 2" likewise fails at 5, once "1.5e"
// and its space are passed.
INSTANTIATE_TEST_SUITE_P (
    Tokens, AsciiFloatRead,
    testing::Values (
        AsciiCase {"Exponent", "1e5 ", {100000}, false, 4},
        AsciiCase {"Negative", "-0.5", {-0.5}, false, 4},
        AsciiCase {"Infinity", "INF -infinity", {theInfinity, -theInfinity}, false, 13},
        AsciiCase {"NotANumber", "nan", {theNaN}, false, 3},
        AsciiCase {"IntegerText", "42\r\n", {42}, false, 4},
        AsciiCase {"DanglingExponent", "1.5e 2", {}, true, 5},
        AsciiCase {"Letters", "abc", {}, true, 3},
        AsciiCase {"TabJoinsTwoNumbers", "1\t2 3", {}, true, 4},
        AsciiCase {"CrLfAndSpaces", "1.5  2.5\r\n  3", {1.5, 2.5, 3}, false, 13},
        AsciiCase {"SpaceBeforeTheFirstValue", " 1", {}, true, 1},
        AsciiCase {"EndOfData", "2.5", {2.5}, true, 3},
        AsciiCase {"EmptyData", "", {}, true, 0}),
    [] (const testing::TestParamInfo<AsciiCase>& theInfo) { return std::string (theInfo.param.Name); });

TEST (AsciiRead, StopsAtLengthNotAtSize)
{
    // A zero byte inside the data is no end: only Length bounds a read.
    HeapSource aData (std::string ("1 \0 2", 5));
    EXPECT_EQ (aData.Source.Size, 2u);
    EXPECT_EQ (PLYRM_AsciiReaderInt().Read (aData.Source), 1);
    // The token is the zero byte itself, at position 2; the space after it is passed, which leaves
    // position 4.
    EXPECT_THROW (PLYRM_AsciiReaderFloat().Read (aData.Source), boost::bad_lexical_cast);
    EXPECT_EQ (aData.Source.Position, 4u);
    // The '2' at position 4 is still in memory but now lies outside Length, so the read must find
    // no data and stay where it is.
    aData.Source.Length = 4;
    aData.Source.Position = 4;
    EXPECT_THROW (PLYRM_AsciiReaderInt().Read (aData.Source), boost::bad_lexical_cast);
    EXPECT_EQ (aData.Source.Position, 4u);
}

} // namespace
} // namespace internal
} // namespace morvi
