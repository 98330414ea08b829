// Whole reads through the plug-in: every body format with every line
// ending, and header shapes that the body must walk correctly.

#include "reader/PlyText.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"
#include "support/TriangleSetContents.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace morvi {
namespace test {
namespace {

// Reads complete files through the plug-in and compares the resulting model with contents written
// out by hand. The first suite encodes one coloured mesh in each combination of three body formats
// and three line endings, so a single expected result serves all nine. It goes the whole way from
// the factory's check of the file to the transferred model. The second suite takes files with
// other elements, another element order or very large counts, and compares only the transferred
// contents. In both, the transfer depends on a successful read, so a failed read ends the test at
// once.
struct BodyFormat
{
    const char* Name;
    const char* Word;
};

struct LineEnd
{
    const char* Name;
    const char* Text;
};

void PrintTo (const BodyFormat& theFormat, std::ostream* theStream)
{
    *theStream << theFormat.Word;
}

// Prints the name because the text itself consists of control characters. GoogleTest finds PrintTo
// through the namespace of the type, so it has to stay beside the struct.
void PrintTo (const LineEnd& theEnd, std::ostream* theStream)
{
    *theStream << theEnd.Name;
}

// The word of each constant is written into the header and also selects the encoding of the body
// in ColouredMesh.
const BodyFormat theAscii {"Ascii", "ascii"};
const BodyFormat theLittleEndian {"BinaryLittleEndian", "binary_little_endian"};
const BodyFormat theBigEndian {"BinaryBigEndian", "binary_big_endian"};

// A triangle and a quadrilateral over four coloured vertices.
std::string ColouredMesh (const BodyFormat& theFormat, const std::string& theEnd)
{
    // The line ending applies to the header in every format, but to the body only in ASCII. A
    // binary body follows the last header line directly; its first value, 0.5, begins with byte
    // 0x00 or 0x3F depending on byte order, never with an LF that could be taken as part of a lone
    // CR.
    std::string aFile = Lines ({"ply", std::string ("format ") + theFormat.Word + " 1.0",
                                "comment a triangle and a quadrilateral", "element vertex 4",
                                "property float x", "property float y", "property float z",
                                "property uchar red", "property uchar green", "property uchar blue",
                                "element face 2", "property list uchar int vertex_indices", "end_header"},
                               theEnd);
    // This compares pointers, not text. It holds because the formats passed in are copies of the
    // three constants above and carry the same pointers; a format added to the suite should
    // likewise be one of these named constants.
    if (theFormat.Word == theAscii.Word) {
        return aFile + Lines ({"0.5 -1.25 300000 255 0 0", "1 0 0 0 255 0", "1 1 0 0 0 255",
                               "0 1 0.5 255 255 255", "3 0 1 2", "4 3 2 1 0"},
                              theEnd);
    }
    BinaryBody aBody (theFormat.Word == theBigEndian.Word);
    // The same values as the ASCII rows, in the same order. A vertex takes 3 * 4 + 3 = 15 bytes
    // with no padding, so the colours leave the next float unaligned.
    aBody.Float (0.5f).Float (-1.25f).Float (300000.0f).UChar (255).UChar (0).UChar (0);
    aBody.Float (1.0f).Float (0.0f).Float (0.0f).UChar (0).UChar (255).UChar (0);
    aBody.Float (1.0f).Float (1.0f).Float (0.0f).UChar (0).UChar (0).UChar (255);
    aBody.Float (0.0f).Float (1.0f).Float (0.5f).UChar (255).UChar (255).UChar (255);
    // A list is its count in one byte followed by that many 4-byte indices: 13 bytes for the
    // triangle and 17 for the quadrilateral.
    aBody.UChar (3).Int (0).Int (1).Int (2);
    aBody.UChar (4).Int (3).Int (2).Int (1).Int (0);
    return aFile + aBody.Bytes();
}

// The coordinates 0.5, -1.25 and 300000 are exact in a float, so reading them from text or from
// binary gives the same doubles.
TriangleSetContents ExpectedColouredMesh()
{
    TriangleSetContents aMesh;
    aMesh.Points = {{0.5, -1.25, 300000.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.5}};
    aMesh.Polygons = {{0, 1, 2}, {3, 2, 1, 0}};
    // Colour bytes are scaled from 0..255 to 0..1. The file has no alpha, so the fourth component
    // is expected to be 1.
    aMesh.Colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    // One entry for each polygon corner, polygon after polygon: 0, 1, 2 for the triangle and 3, 2,
    // 1, 0 for the quadrilateral, which stays one polygon.
    aMesh.ColorIndices = {0, 1, 2, 3, 2, 1, 0};
    return aMesh;
}

class EveryFormatAndLineEnd : public testing::TestWithParam<std::tuple<BodyFormat, LineEnd>>
{};

TEST_P (EveryFormatAndLineEnd, ReadsTheWholeMeshIntoOnePart)
{
    const BodyFormat& aFormat = std::get<0> (GetParam());
    const LineEnd& anEnd = std::get<1> (GetParam());
    const TempFile aFile (ColouredMesh (aFormat, anEnd.Text));
    const Base_UTF16String aPath (aFile.Path().c_str());
    const std::unique_ptr<Base_ConverterExportedFactory> aFactory = MorviPLYPlugin::CreateFactory();
    // The factory must accept the file before a reader is created, so recognition is tested with
    // every line ending too.
    ASSERT_TRUE (aFactory->CanReadFile (aPath));
    const std::shared_ptr<Base_Reader> aReader = aFactory->CreateReader();

    ASSERT_TRUE (aReader->ReadFile (aPath));
    ModelData_Model aModel;
    ASSERT_TRUE (aReader->Transfer (aModel));

    // Stops the test when the count is wrong, because the next line accesses root 0.
    ASSERT_EQ (aModel.NumberOfRoots(), 1u);
    EXPECT_TRUE (aModel.Root (0).Name().IsEmpty());
    EXPECT_EQ (MorviPLYPlugin::ContentsOf (aModel), ExpectedColouredMesh());
}

// Combine makes 3 * 3 = 9 tests, with names such as "AsciiCRLF" joined from the two parts.
INSTANTIATE_TEST_SUITE_P (
    PLY_Reader, EveryFormatAndLineEnd,
    testing::Combine (testing::Values (theAscii, theLittleEndian, theBigEndian),
                      testing::Values (LineEnd {"LF", "\n"}, LineEnd {"CRLF", "\r\n"}, LineEnd {"CR", "\r"})),
    [] (const testing::TestParamInfo<std::tuple<BodyFormat, LineEnd>>& theInfo) {
        return std::string (std::get<0> (theInfo.param).Name) + std::get<1> (theInfo.param).Name;
    });

// A file whose header the body must walk in the right order and extent.
struct Layout
{
    const char* Name;
    std::string Contents;
    TriangleSetContents Expected;
};

std::ostream& operator<< (std::ostream& theStream, const Layout& theLayout)
{
    return theStream << theLayout.Name;
}

// The camera has a float, a double and a list, so its length is not fixed by the header: the list
// count must be read from each record to find where the vertices begin.
std::string CameraHeader (bool theBinary)
{
    return Lines ({"ply", theBinary ? "format binary_little_endian 1.0" : "format ascii 1.0",
                   "element camera 1", "property float view_px", "property double focal",
                   "property list uchar short mask", "element vertex 3", "property float x",
                   "property float y", "property float z", "property uchar red", "property uchar green",
                   "property uchar blue", "property float nx", "property float ny", "property float nz",
                   "element face 1", "property list uchar int vertex_indices", "end_header"});
}

std::string CameraBeforeVerticesBinary()
{
    BinaryBody aBody (false);
    // The camera record takes 4 + 8 + 1 + 2 * 2 = 17 bytes. Passing over any other number would
    // shift every vertex after it.
    aBody.Float (9.0f).Double (2.5).UChar (2).Short (7).Short (-8);
    // A vertex takes 12 bytes of position, 3 of colour and 12 of normal. The colours lie between
    // the float groups, so properties must be located by their own widths.
    aBody.Float (1.0f).Float (2.0f).Float (3.0f).UChar (255).UChar (0).UChar (51);
    aBody.Float (0.0f).Float (0.0f).Float (1.0f);
    aBody.Float (4.0f).Float (5.0f).Float (6.0f).UChar (0).UChar (255).UChar (102);
    aBody.Float (0.0f).Float (1.0f).Float (0.0f);
    aBody.Float (7.0f).Float (8.0f).Float (9.0f).UChar (0).UChar (0).UChar (0);
    aBody.Float (1.0f).Float (0.0f).Float (0.0f);
    aBody.UChar (3).Int (2).Int (1).Int (0);
    return CameraHeader (true) + aBody.Bytes();
}

TriangleSetContents ExpectedCameraMesh()
{
    TriangleSetContents aMesh;
    aMesh.Points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    aMesh.Polygons = {{2, 1, 0}};
    // 51 / 255 = 0.2 and 102 / 255 = 0.4, which checks the scaling with values between the two
    // ends of the range.
    aMesh.Colors = {{1, 0, 0.2f, 1}, {0, 1, 0.4f, 1}, {0, 0, 0, 1}};
    aMesh.ColorIndices = {2, 1, 0};
    return aMesh;
}

// Colours and colour indices stay unset, since the files compared with this declare no colour
// properties.
TriangleSetContents ExpectedTriangle()
{
    TriangleSetContents aMesh;
    aMesh.Points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    aMesh.Polygons = {{0, 1, 2}};
    return aMesh;
}

// Header and data are kept in separate pieces so that a layout can change the order of the
// elements. The data must then be put in the same order as the header.
const std::string theTriangleVertices = Lines ({"element vertex 3", "property float x", "property float y",
                                                "property float z"});
const std::string theTriangleFace = Lines ({"element face 1", "property list uchar int vertex_indices"});
const std::string theTriangleVertexData = Lines ({"0 0 0", "1 0 0", "0 1 0"});

class Layouts : public testing::TestWithParam<Layout>
{};

TEST_P (Layouts, AreReadEndToEnd)
{
    const TempFile aFile (GetParam().Contents);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    ASSERT_TRUE (aReader->ReadFile (Base_UTF16String (aFile.Path().c_str())));

    // Compares the whole contents, so an extra point or polygon taken from another element fails
    // as well as a missing one.
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader), GetParam().Expected);
}

// The ASCII camera file holds the same values as the binary one and shares its expected mesh. In
// the file with edges, the body ends after 36 bytes of vertices and 13 of the face, although five
// edges are declared. The two largest counts with the 3 vertices and 1 face make 2 * 2147483647 +
// 4 = 4294967298 records, more than an unsigned 32-bit total can hold; stepping through them one
// by one would also make the test very slow.
INSTANTIATE_TEST_SUITE_P (
    PLY_Reader, Layouts,
    testing::Values (
        Layout {"CameraBeforeVerticesWithColoursAndNormalsBinary", CameraBeforeVerticesBinary(),
                ExpectedCameraMesh()},
        Layout {"CameraBeforeVerticesWithColoursAndNormalsAscii",
                CameraHeader (false)
                    + Lines ({"9 2.5 2 7 -8", "1 2 3 255 0 51 0 0 1", "4 5 6 0 255 102 0 1 0",
                              "7 8 9 0 0 0 1 0 0", "3 2 1 0"}),
                ExpectedCameraMesh()},
        Layout {"FacesBeforeVertices",
                "ply\nformat ascii 1.0\n" + theTriangleFace + theTriangleVertices + "end_header\n3 0 1 2\n"
                    + theTriangleVertexData,
                ExpectedTriangle()},
        // Nothing after the last element that is read is looked at: it may
        // be missing from the body, and be of a type without known width.
        Layout {"ElementAfterTheLastReadOneIsNotPassedOver",
                "ply\nformat binary_little_endian 1.0\n" + theTriangleVertices + theTriangleFace
                    + "element edge 5\nproperty int vertex1\nproperty int128 weight\nend_header\n"
                    + BinaryBody (false).Float (0).Float (0).Float (0).Float (1).Float (0).Float (0)
                          .Float (0).Float (1).Float (0).UChar (3).Int (0).Int (1).Int (2).Bytes(),
                ExpectedTriangle()},
        // Their counts add up past 32 bits; records without properties take
        // no bytes and are passed over in one step.
        Layout {"ElementsWithoutPropertiesOfTheLargestCount",
                "ply\nformat ascii 1.0\nelement marker 2147483647\nelement flag 2147483647\n"
                    + theTriangleVertices + theTriangleFace + "end_header\n" + theTriangleVertexData
                    + "3 0 1 2\n",
                ExpectedTriangle()}),
    [] (const testing::TestParamInfo<Layout>& theInfo) { return std::string (theInfo.param.Name); });

} // namespace
} // namespace test
} // namespace morvi
