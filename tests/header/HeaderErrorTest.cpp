/*
 * Parses small malformed headers and compares the class and full message of what is thrown with
 * the expected text. Each row of the table becomes one named test: its contents go into a
 * HeaderFixture, Outcome turns the parse into a string, and that string is compared whole, so a
 * changed byte offset fails too. One separate test starts the parse from a position outside the
 * contents.
 */
#include "HeaderFixture.hpp"

#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/throw_exception.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace morvi {
namespace internal {
namespace {

// What Parse throws, as "class: what()", or "none".
std::string Outcome (HeaderFixture& theFixture)
{
    // The two boost handlers name the wrapexcept types that boost::throw_exception throws, so the
    // same error thrown plainly is not caught here and fails the test.
    try {
        theFixture.Parse();
    } catch (const boost::wrapexcept<boost::bad_lexical_cast>& theError) {
        return std::string ("bad_lexical_cast: ") + theError.what();
    } catch (const boost::wrapexcept<std::out_of_range>& theError) {
        return std::string ("out_of_range: ") + theError.what();
    } catch (const PLYRM_ReadError& theError) {
        return std::string ("PLYRM_ReadError: ") + theError.what();
    }
    return "none";
}

struct ErrorCase
{
    const char* Name;
    // A std::string, because some contents hold a zero byte: those rows pass their length, as a
    // bare literal would end at the zero.
    std::string Contents;
    const char* Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase.
void PrintTo (const ErrorCase& theCase, std::ostream* theStream) { *theStream << theCase.Name; }

const char* const theBadCount =
    "bad_lexical_cast: bad lexical cast: source type value could not be interpreted as target";
// boost::string_view::substr throws this when the start lies beyond the size; a start equal to the
// size is allowed.
const char* const theBadCut = "out_of_range: string_view::substr";

// Offsets count from the first byte of the contents. In ZeroByteInAComment the lines before the
// comment take 4 + 17 = 21 bytes and the zero follows the 9 of "comment a", so it is at 30, while
// the closing offset is that of its line, 21. Inserting text before such a place changes both
// numbers, and the explicit length too.
const ErrorCase theCases[] = {
    {"NegativeCount", "ply\nformat ascii 1.0\nelement vertex -3\nend_header\n", theBadCount},
    {"CountAboveInt32", "ply\nformat ascii 1.0\nelement vertex 2147483648\nend_header\n", theBadCount},
    {"TwoSpacesBeforeCount", "ply\nformat ascii 1.0\nelement vertex  3\nend_header\n", theBadCount},
    {"SkippedElementWithBadCount", "ply\nformat ascii 1.0\nelement material x\nend_header\n", theBadCount},
    {"NameWithoutCountOnLastLine", "ply\nformat ascii 1.0\nelement vertex\nend_header\n", theBadCount},
    {"TabAfterName", "ply\nformat ascii 1.0\nelement vertex\t3\nproperty float x\nend_header\n", theBadCount},
    {"CommentHoldingElementWithoutCount",
     "ply\nformat ascii 1.0\ncomment element\nelement vertex 1\nproperty float x\nend_header\n", theBadCount},
    // The count is read before the name is looked at.
    {"CountOfTabbedNameReadAfterName", "ply\nformat ascii 1.0\nelement a\tb 1\nend_header\n", "none"},
    // The element line's terminator lies beyond the section, which ends at
    // the second "element".
    {"ElementLineRunsIntoNextSection", "ply\nformat ascii 1.0\nelement vertex 3 element face 1\nend_header\n",
     theBadCut},
    {"NoEndHeader", "ply\nformat ascii 1.0\nelement vertex 0\n",
     "PLYRM_ReadError: Missing \"end_header\": the header does not end (byte offset 38)"},
    // The header's text ends at the zero byte: the message says so, rather
    // than that "end_header" is missing.
    {"EndHeaderAfterZeroByte", std::string ("ply\nformat binary_little_endian 1.0\n\0end_header\n", 48),
     "PLYRM_ReadError: A zero byte at byte offset 36 ends the header's text before \"end_header\": a header holds "
     "no zero byte, so remove it from the header line (byte offset 36)"},
    {"ZeroByteInAComment", std::string ("ply\nformat ascii 1.0\ncomment a\0b\nend_header\n", 44),
     "PLYRM_ReadError: A zero byte at byte offset 30 ends the header's text before \"end_header\": a header holds "
     "no zero byte, so remove it from the header line (byte offset 21)"},
    // Placed like every header line, at its first byte.
    {"EndHeaderAtEndOfFile", "ply\nformat ascii 1.0\nend_header",
     "PLYRM_ReadError: Missing line terminator after \"end_header\" (byte offset 21)"},
    {"EndHeaderLineCutByZeroByte", std::string ("ply\nformat binary_little_endian 1.0\nend_header\0\n", 48),
     "PLYRM_ReadError: Missing line terminator after \"end_header\" (byte offset 36)"},
    {"CrLfFileEndingInCr", "ply\r\nformat ascii 1.0\r\nend_header\r",
     "PLYRM_ReadError: Missing line terminator after \"end_header\" (byte offset 23)"},
};

class HeaderErrorTest : public testing::TestWithParam<ErrorCase>
{
};

TEST_P (HeaderErrorTest, ThrowsWithMessage)
{
    HeaderFixture aFixture (GetParam().Contents);
    EXPECT_EQ (Outcome (aFixture), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P (Headers, HeaderErrorTest, testing::ValuesIn (theCases),
                          [] (const testing::TestParamInfo<ErrorCase>& theInfo) {
                              // GoogleTest requires these names to be unique and made of letters,
                              // digits and underscores.
                              return std::string (theInfo.param.Name);
                          });

TEST (HeaderErrorTest, PositionBeyondSizeOnEntry)
{
    HeaderFixture aFixture ("ply\nformat ascii 1.0\nend_header\n");
    // One past Size is the smallest position that substr refuses.
    aFixture.Source.Position = aFixture.Source.Size + 1;
    EXPECT_EQ (Outcome (aFixture), theBadCut);
}

} // namespace
} // namespace internal
} // namespace morvi
