// Files that cannot be read: the error that reaches the host, its exact
// message, and the records the reader keeps from before it. Every error of
// the body names its element, record, property and byte offset, and its
// line in an ASCII file.

#include "reader/PlyText.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

namespace morvi {
namespace test {
namespace {

// Turns a type_info into the readable name that the test compares with Failure::Type. The C++ ABI
// demangler does the work, and if it reports a failure the raw mangled name comes back instead, so
// a mismatch still prints something that identifies the type.
std::string Demangled (const std::type_info& theType)
{
    int aStatus = 0;
    // With a null output buffer, __cxa_demangle allocates its result with malloc, so the pointer
    // has to be released with std::free and not with delete. On failure it returns null, and
    // unique_ptr then skips the deleter.
    const std::unique_ptr<char, void (*) (void*)> aName (
        abi::__cxa_demangle (theType.name(), nullptr, nullptr, &aStatus), &std::free);
    // The status has to be tested before the pointer is used, because building a std::string from
    // the null pointer of a failed call is undefined.
    return aStatus == 0 ? std::string (aName.get()) : std::string (theType.name());
}

// One row of the table below: a file's bytes and all that a failed read of it has to show. The
// rows fill it by position, so a reordered or inserted member changes what each of them means.
struct Failure
{
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only characters that GoogleTest accepts there, such as letters and digits.
    const char* Name;
    // A std::string and not a C string, since binary bodies hold zero bytes that would end a C
    // string early.
    std::string Contents;
    std::string Type;         // the error's dynamic type
    std::string Message;      // its what()
    // Zero also when the error comes up in the header, in a declaration, or in an element that
    // precedes the vertices.
    std::size_t KeptPoints;   // vertices stored before the error
};

// GoogleTest prints a parameter through this operator. Without it the struct would be dumped as
// raw bytes. It has to stay in the same namespace as Failure to be found by argument-dependent
// lookup.
std::ostream& operator<< (std::ostream& theStream, const Failure& theFailure)
{
    return theStream << theFailure.Name;
}

// These names are compared as text with the demangler's output, so moving or renaming an error
// class means changing them here too. The wrapexcept form is the type that boost::throw_exception
// really throws: a class derived from the exception it is given.
const char* const theReadError = "morvi::internal::PLYRM_ReadError";
const char* const theCastError = "boost::wrapexcept<boost::bad_lexical_cast>";
// A value of the body that does not convert: a boost::bad_lexical_cast that
// says where.
const char* const theMalformedValue = "boost::wrapexcept<morvi::internal::PLYRM_MalformedValue>";
// Boost's own fixed text, with no element and no offset. Only a bad count on an \"element\" line
// is expected to show it; a value of the body that does not convert carries a message with its
// place.
const char* const theCastMessage = "bad lexical cast: source type value could not be interpreted as target";

const std::string theAsciiXyz = "ply\nformat ascii 1.0\nelement vertex 12\nproperty float x\n"
                                "property float y\nproperty float z\nend_header\n";

std::string TenVerticesTheLastNotANumber()
{
    std::string aFile = theAsciiXyz;
    // The index must stay a single digit: the expected offset counts six bytes for each of these
    // lines.
    for (int i = 0; i < 9; ++i) {
        aFile += std::to_string (i) + " 0 0\n";
    }
    return aFile + "9 0 x\n10 0 0\n11 0 0\n";
}

const std::string theBinaryXyz = "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\n"
                                 "property float y\nproperty float z\nend_header\n";

// The ending for errors without a line number: those in a binary body, and those about a
// declaration in the header, even when the file is ASCII. The offset counts from 0.
std::string Message (const std::string& theText, std::size_t theOffset)
{
    return theText + " (byte offset " + std::to_string (theOffset) + ")";
}

// The ending for a value in an ASCII body. Lines count from 1 and include the header, while
// offsets count from 0. Both arguments are std::size_t, so swapping them compiles and shows up
// only as a wrong expected message.
std::string Message (const std::string& theText, std::size_t theLine, std::size_t theOffset)
{
    return theText + " (line " + std::to_string (theLine) + ", byte offset " + std::to_string (theOffset) + ")";
}

const std::string theAsciiFaces = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                  "property float z\nelement face 2\nproperty list uchar int vertex_indices\n"
                                  "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";

// Ends right after the single vertex, although one face is declared. As it stands it is the case
// of a missing list count; with a count and some items appended it becomes the case of a list cut
// short. The true given to BinaryBody goes with the big-endian header.
const std::string theBinaryFaces =
    "ply\nformat binary_big_endian 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
    "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
    + BinaryBody (true).Float (0).Float (0).Float (0).Bytes();

// Two and a half of three vertices.
std::string BinaryCutInTheThirdVertex()
{
    // Seven floats are 28 bytes: two vertices of 12 and the x of the third. Two of y's four bytes
    // follow, and the error is expected at y's start, byte 28 of the body, not at the end of the
    // file. The count form of std::string is needed because a \"\\0\\0\" literal would append
    // nothing.
    return theBinaryXyz + BinaryBody (false).Float (0).Float (0).Float (0).Float (1).Float (0).Float (0).Float (0)
                              .Bytes()
           + std::string (2, '\0');
}

// An element of another name between vertices and faces whose type has no
// width: refused before the vertex before it is read.
const std::string theUnknownTypeBetween =
    "ply\nformat binary_little_endian 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
    "property float z\nelement weird 1\nproperty int128 v\nelement face 0\n"
    "property list uchar int vertex_indices\nend_header\n"
    + std::string (12, '\0');

// The camera records come before the vertices and take 2 * 8 = 16 bytes. The case that uses this
// header supplies 12, so the data runs out at b of record 2 and no vertex is reached.
const std::string theCameraHeader =
    "ply\nformat binary_little_endian 1.0\nelement camera 2\nproperty float a\nproperty float b\n"
    "element vertex 1\nproperty float x\nproperty float y\nproperty float z\nend_header\n";

// Holds no state: each case makes its own reader and files, so the cases can run in any order.
class Failures : public testing::TestWithParam<Failure>
{};

// Reads the bad file, checks the error, counts the points that were kept, then reads a good file
// with the same reader. Using one reader throughout is the point of the last step, since a new one
// could not show leftovers.
TEST_P (Failures, ReachTheCallerWithTheirMessageAndKeepWhatWasRead)
{
    const Failure& aFailure = GetParam();
    const TempFile aFile (aFailure.Contents);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    try {
        aReader->ReadFile (Base_UTF16String (aFile.Path().c_str()));
        // FAIL() records the failure and returns from the test, so a read that wrongly succeeds
        // skips the checks below. It normally throws nothing, so the handler does not see it.
        FAIL() << "no error";
    } catch (const std::exception& theError) {
        // Catching by reference keeps the dynamic type, so typeid names the class actually thrown
        // and not std::exception.
        EXPECT_EQ (Demangled (typeid (theError)), aFailure.Type);
        // Type is a std::string, so this compares the text and not the pointers.
        if (aFailure.Type == theMalformedValue) {
            // A host that catches boost::bad_lexical_cast must still catch the more detailed
            // error. The pointer form of dynamic_cast gives null when that base is absent, where
            // the reference form would throw.
            EXPECT_NE (dynamic_cast<const boost::bad_lexical_cast*> (&theError), nullptr);
        }
        EXPECT_EQ (std::string (theError.what()), aFailure.Message);
    }
    // Runs after the handler, so it sees what the reader still holds once the error has left
    // ReadFile. With the tenth vertex bad, for example, 9 points are expected.
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader).Points.size(), aFailure.KeptPoints);

    // Nothing of the failed read is left to disturb the next one.
    const TempFile aGoodFile ("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                              "property float z\nend_header\n1 2 3\n");
    EXPECT_TRUE (aReader->ReadFile (Base_UTF16String (aGoodFile.Path().c_str())));
    // Exactly one point, not one more than before: after a case that kept 9, a result of 10 would
    // mean that the new read had added to the old records.
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader).Points.size(), 1u);
}

// Offsets written as plain numbers are counted by hand from the file's text and must be recounted
// when that text changes; those built on size() follow their header. A declaration error points at
// the start of its line: 4 + 32 + 17 = 53 for the double x. The CR LF and lone CR cases differ
// only in line breaks, and the eight breaks before the bad value account for 118 against 110. In
// the last case the header takes 206 bytes, the vertices 18, and \"x\" stands 16 into its line,
// giving 240.
INSTANTIATE_TEST_SUITE_P (
    PLY_Reader, Failures,
    testing::Values (
        Failure {"EmptyFile", "", theReadError,
                 "Missing line terminator: the file holds no CR or LF (byte offset 0)", 0},
        Failure {"NoLineBreakAtAll", "ply format ascii 1.0 end_header", theReadError,
                 "Missing line terminator: the file holds no CR or LF (byte offset 31)", 0},
        Failure {"HeaderWithoutEndHeader", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n",
                 theReadError, "Missing \"end_header\": the header does not end (byte offset 55)", 0},
        Failure {"ElementCountNotANumber", "ply\nformat ascii 1.0\nelement vertex many\nend_header\n",
                 theCastError, theCastMessage, 0},
        Failure {"TenthVertexNotANumber", TenVerticesTheLastNotANumber(), theMalformedValue,
                 Message ("Element \"vertex\", record 10 of 12, property 3 \"z\" of type \"float\": the value \"x\" "
                          "does not convert",
                          17, theAsciiXyz.size() + 9 * 6 + 4),
                 9},
        // An ASCII body that ends early leaves an empty value to convert.
        Failure {"AsciiBodyEndsEarly", theAsciiXyz + "0 0 0\n1 0 0\n", theMalformedValue,
                 Message ("Element \"vertex\", record 3 of 12, property 1 \"x\" of type \"float\": the data ends "
                          "before the value",
                          10, theAsciiXyz.size() + 12),
                 2},
        // Lines end in CR LF or a lone CR as well.
        Failure {"AsciiLinesOfCrLf", "ply\r\nformat ascii 1.0\r\nelement vertex 2\r\nproperty float x\r\n"
                 "property float y\r\nproperty float z\r\nend_header\r\n1 2 3\r\n4 5 6e\r\n",
                 theMalformedValue,
                 Message ("Element \"vertex\", record 2 of 2, property 3 \"z\" of type \"float\": the value \"6e\" "
                          "does not convert",
                          9, 118),
                 1},
        Failure {"AsciiLinesOfLoneCr", "ply\rformat ascii 1.0\relement vertex 2\rproperty float x\r"
                 "property float y\rproperty float z\rend_header\r1 2 3\r4 5 6e\r",
                 theMalformedValue,
                 Message ("Element \"vertex\", record 2 of 2, property 3 \"z\" of type \"float\": the value \"6e\" "
                          "does not convert",
                          9, 110),
                 1},
        Failure {"AsciiListCountNegative", theAsciiFaces + "-3 0 1 2\n", theMalformedValue,
                 Message ("Element \"face\", record 2 of 2, property 1 \"vertex_indices\" of type \"list uchar "
                          "int\": the list count \"-3\" does not convert",
                          14, theAsciiFaces.size()),
                 3},
        Failure {"AsciiListItemNotANumber", theAsciiFaces + "3 0 one 2\n", theMalformedValue,
                 Message ("Element \"face\", record 2 of 2, property 1 \"vertex_indices\" of type \"list uchar "
                          "int\": item 2 of 3 of the list \"one\" does not convert",
                          14, theAsciiFaces.size() + 4),
                 3},
        Failure {"AsciiListEndsEarly", theAsciiFaces + "3 0 1", theMalformedValue,
                 Message ("Element \"face\", record 2 of 2, property 1 \"vertex_indices\" of type \"list uchar "
                          "int\": the data ends before item 3 of 3 of the list",
                          14, theAsciiFaces.size() + 5),
                 3},
        Failure {"BinaryBodyEndsEarly", BinaryCutInTheThirdVertex(), theReadError,
                 Message ("Element \"vertex\", record 3 of 3, property 2 \"y\" of type \"float\": the data ends "
                          "inside the value",
                          theBinaryXyz.size() + 28),
                 2},
        Failure {"BinaryListCountMissing", theBinaryFaces, theReadError,
                 Message ("Element \"face\", record 1 of 1, property 1 \"vertex_indices\" of type \"list uchar "
                          "int\": the data ends before the list count",
                          theBinaryFaces.size()),
                 1},
        Failure {"BinaryListItemsCut", theBinaryFaces + BinaryBody (true).UChar (3).Int (0).Int (1).Bytes() + "\1",
                 theReadError,
                 Message ("Element \"face\", record 1 of 1, property 1 \"vertex_indices\" of type \"list uchar "
                          "int\": the data ends inside item 3 of 3 of the list",
                          theBinaryFaces.size() + 9),
                 1},
        Failure {"CoordinateOfATypeWithoutReader",
                 "ply\nformat binary_little_endian 1.0\nelement vertex 1\nproperty double x\n"
                 "property float y\nproperty float z\nend_header\n" + std::string (16, '\0'),
                 theReadError,
                 Message ("Element \"vertex\", property 1 \"x\" of type \"double\": no reader in format "
                          "binary_little_endian; the slots read only the types \"char\", \"uchar\", \"uint8\", "
                          "\"short\", \"ushort\", \"int\", \"int32\", \"uint\", \"float\", \"float32\", so write this "
                          "property as one of them",
                          53),
                 0},
        Failure {"BinaryCoordinateOfAnIntegerType",
                 "ply\nformat binary_big_endian 1.0\nelement vertex 1\nproperty float x\n"
                 "property float y\nproperty ushort z\nend_header\n" + std::string (10, '\0'),
                 theReadError,
                 Message ("Element \"vertex\", property 3 \"z\" of type \"ushort\": no reader in format "
                          "binary_big_endian; in a binary file this slot reads only \"float\", \"float32\", so write "
                          "these values as float, or write the file as ASCII, where the slot reads any of the slot "
                          "types",
                          84),
                 0},
        Failure {"CommentLineInACoordinateSlot",
                 "ply\nformat ascii 1.0\nelement vertex 1\ncomment made by hand\nproperty float x\n"
                 "property float y\nproperty float z\nend_header\n0 0 0\n",
                 theReadError,
                 Message ("Element \"vertex\": no property line declares x: line 1 of the element is a comment "
                          "line, which takes the slot as a property line would; move the comment above the "
                          "\"element\" line",
                          21),
                 0},
        Failure {"NoFormatLine",
                 "ply\nelement vertex 1\nproperty float x\nproperty float y\nproperty float z\nend_header\n0 0 0\n",
                 theReadError,
                 Message ("The header has no format line: its second line must be one of \"format ascii 1.0\", "
                          "\"format binary_big_endian 1.0\", \"format binary_little_endian 1.0\"",
                          4),
                 0},
        Failure {"OtherElementThatCannotBePassedOver", theUnknownTypeBetween, theReadError,
                 Message ("Element \"weird\", property 1 \"v\" of type \"int128\": no known width in format "
                          "binary_little_endian", 120),
                 0},
        Failure {"OtherElementEndsEarly",
                 theCameraHeader + BinaryBody (false).Float (1).Float (2).Float (3).Bytes(), theReadError,
                 Message ("Element \"camera\", record 2 of 2, property 2 \"b\" of type \"float\": the data ends "
                          "before the value",
                          theCameraHeader.size() + 12),
                 0},
        // A value passed over is checked as well as one that is read.
        Failure {"AsciiOtherElementEndsEarly",
                 "ply\nformat ascii 1.0\nelement camera 2\nproperty float a\nproperty list uchar float b\n"
                 "element vertex 1\nproperty float x\nproperty float y\nproperty float z\nend_header\n"
                 "1 2 5 6\n3 2 7",
                 theReadError,
                 Message ("Element \"camera\", record 2 of 2, property 2 \"b\" of type \"list uchar float\": the data "
                          "ends before item 2 of 2 of the list",
                          12, 175),
                 0},
        // An integer line where a face's optional list is read is passed
        // over as one value, "1.5" too: the walk that places the failure
        // takes it as the read does, and does not count the list after it
        // from the "5".
        Failure {"AsciiScalarInAListSlotPassedOverWhole",
                 "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                 "element face 1\nproperty list uchar int vertex_indices\nproperty int flags\n"
                 "property list uchar uchar colour\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 1.5 3 9 x 9\n",
                 theMalformedValue,
                 Message ("Element \"face\", record 1 of 1, property 3 \"colour\" of type \"list uchar uchar\": item 2 "
                          "of 3 of the list \"x\" does not convert",
                          15, 240),
                 3}),
    [] (const testing::TestParamInfo<Failure>& theInfo) { return std::string (theInfo.param.Name); });

} // namespace
} // namespace test
} // namespace morvi
