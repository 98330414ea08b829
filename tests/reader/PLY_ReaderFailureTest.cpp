// Files that cannot be read: the error that reaches the host, its exact
// message, and the records the reader keeps from before it.

#include "reader/PlyText.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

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

std::string Demangled (const std::type_info& theType)
{
    int aStatus = 0;
    const std::unique_ptr<char, void (*) (void*)> aName (
        abi::__cxa_demangle (theType.name(), nullptr, nullptr, &aStatus), &std::free);
    return aStatus == 0 ? std::string (aName.get()) : std::string (theType.name());
}

struct Failure
{
    const char* Name;
    std::string Contents;
    std::string Type;         // the error's dynamic type
    std::string Message;      // its what()
    std::size_t KeptPoints;   // vertices stored before the error
};

std::ostream& operator<< (std::ostream& theStream, const Failure& theFailure)
{
    return theStream << theFailure.Name;
}

const char* const theReadError = "morvi::internal::PLYRM_ReadError";
const char* const theCastError = "boost::wrapexcept<boost::bad_lexical_cast>";
const char* const theCastMessage = "bad lexical cast: source type value could not be interpreted as target";

const std::string theAsciiXyz = "ply\nformat ascii 1.0\nelement vertex 12\nproperty float x\n"
                                "property float y\nproperty float z\nend_header\n";

std::string TenVerticesTheLastNotANumber()
{
    std::string aFile = theAsciiXyz;
    for (int i = 0; i < 9; ++i) {
        aFile += std::to_string (i) + " 0 0\n";
    }
    return aFile + "9 0 x\n10 0 0\n11 0 0\n";
}

const std::string theBinaryXyz = "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\n"
                                 "property float y\nproperty float z\nend_header\n";

std::string Message (const std::string& theText, std::size_t theOffset)
{
    return theText + " (byte offset " + std::to_string (theOffset) + ")";
}

// Two and a half of three vertices.
std::string BinaryCutInTheThirdVertex()
{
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

const std::string theCameraHeader =
    "ply\nformat binary_little_endian 1.0\nelement camera 2\nproperty float a\nproperty float b\n"
    "element vertex 1\nproperty float x\nproperty float y\nproperty float z\nend_header\n";

class Failures : public testing::TestWithParam<Failure>
{};

TEST_P (Failures, ReachTheCallerWithTheirMessageAndKeepWhatWasRead)
{
    const Failure& aFailure = GetParam();
    const TempFile aFile (aFailure.Contents);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    try {
        aReader->ReadFile (Base_UTF16String (aFile.Path().c_str()));
        FAIL() << "no error";
    } catch (const std::exception& theError) {
        EXPECT_EQ (Demangled (typeid (theError)), aFailure.Type);
        EXPECT_EQ (std::string (theError.what()), aFailure.Message);
    }
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader).Points.size(), aFailure.KeptPoints);

    // Nothing of the failed read is left to disturb the next one.
    const TempFile aGoodFile ("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                              "property float z\nend_header\n1 2 3\n");
    EXPECT_TRUE (aReader->ReadFile (Base_UTF16String (aGoodFile.Path().c_str())));
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader).Points.size(), 1u);
}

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
        Failure {"TenthVertexNotANumber", TenVerticesTheLastNotANumber(), theCastError, theCastMessage, 9},
        // An ASCII body that ends early leaves an empty value to convert.
        Failure {"AsciiBodyEndsEarly", theAsciiXyz + "0 0 0\n1 0 0\n", theCastError, theCastMessage, 2},
        Failure {"BinaryBodyEndsEarly", BinaryCutInTheThirdVertex(), theReadError,
                 Message ("The data ends inside a 4-byte value", theBinaryXyz.size() + 28), 2},
        Failure {"CoordinateOfATypeWithoutReader",
                 "ply\nformat binary_little_endian 1.0\nelement vertex 1\nproperty double x\n"
                 "property float y\nproperty float z\nend_header\n" + std::string (16, '\0'),
                 theReadError,
                 Message ("Element \"vertex\": property 1 \"x\" of type \"double\" has no reader in format "
                          "binary_little_endian", 53),
                 0},
        Failure {"NoFormatLine",
                 "ply\nelement vertex 1\nproperty float x\nproperty float y\nproperty float z\nend_header\n0 0 0\n",
                 theReadError, Message ("Element \"vertex\": the header declares no known format", 4), 0},
        Failure {"OtherElementThatCannotBePassedOver", theUnknownTypeBetween, theReadError,
                 Message ("Element \"weird\": property 1 \"v\" of type \"int128\" has no known width in format "
                          "binary_little_endian", 120),
                 0},
        Failure {"OtherElementEndsEarly",
                 theCameraHeader + BinaryBody (false).Float (1).Float (2).Float (3).Bytes(), theReadError,
                 Message ("Element \"camera\", property \"b\": the data ends inside the value",
                          theCameraHeader.size() + 12),
                 0}),
    [] (const testing::TestParamInfo<Failure>& theInfo) { return std::string (theInfo.param.Name); });

} // namespace
} // namespace test
} // namespace morvi
