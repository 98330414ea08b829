/*
 * Parses whole PLY headers and compares what comes out with one expected line of text for each. A
 * row of the table gives a header and the bytes after it; the test joins them, lets HeaderFixture
 * parse the result, and checks the model, the position the source has reached and the list of
 * elements that are read. Describe turns the model into text with the help of the Text overloads
 * and Slots, so a change to their output means changing the expected strings as well. The helpers
 * above the table build its header texts.
 */
#include "HeaderFixture.hpp"

#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace morvi {
namespace internal {
namespace {

// Gives the number of the enumerator, which is what the expected strings hold: float shows as 7,
// int as 5, uchar as 2, and a slot without a type as 0. Renumbering PLYSchema_ScalarType changes
// those strings.
std::string Text (PLYSchema_ScalarType theType)
{
    return std::to_string (static_cast<int> (theType));
}

// Count type first, then item type: a list with uchar counts and int items gives "2/5".
std::string Text (const PLYSchema_List& theList)
{
    return Text (theList.CountType) + "/" + Text (theList.ItemType);
}

// A null pointer gives "-", which keeps an absent list apart from a list whose types are both
// unset, shown as "0/0".
std::string Text (const std::shared_ptr<PLYSchema_List>& theList)
{
    return theList ? Text (*theList) : "-";
}

std::string Text (const Base_String& theString)
{
    return std::string (theString.data(), theString.size());
}

std::string Text (const PLYSchema_Format theFormat)
{
    switch (theFormat) {
    case PLYSchema_Format::Ascii: return "ascii";
    case PLYSchema_Format::BinaryBigEndian: return "binary_big_endian";
    case PLYSchema_Format::BinaryLittleEndian: return "binary_little_endian";
    case PLYSchema_Format::Undefined: break;
    }
    return "undefined";
}

// Writes, slot by slot, the index into Properties of the property line that fills it, and "-" for
// a negative entry, which means that none does. The entries 0, 1, 2, -1, -1, -1 give "{0 1 2 - -
// -}".
std::string Slots (const PLYSchema_Element& theElement)
{
    std::string aText;
    for (int32_t aProperty : theElement.SlotProperties) {
        aText += (aText.empty() ? "" : " ") + (aProperty < 0 ? std::string ("-") : std::to_string (aProperty));
    }
    return "{" + aText + "}";
}

// A section as "name count (declared properties) [slot types] {slot
// properties}", "other" in place of the slots for an element that is not
// read.
std::string Describe (const PLYSchema_Element& theElement)
{
    std::string aText = Text (theElement.Name) + " " + std::to_string (theElement.Count) + " (";
    for (std::size_t i = 0; i < theElement.Properties.size(); ++i) {
        const PLYSchema_Property& aProperty = theElement.Properties[i];
        aText += (i ? ", " : "");
        if (aProperty.IsList) {
            aText += "list " + Text (aProperty.CountType.Word) + " ";
        }
        aText += Text (aProperty.ValueType.Word) + " " + Text (aProperty.Name);
    }
    aText += ") ";
    // The dynamic type picks the slots to print, and the first cast that succeeds wins, so a
    // layout derived from another one has to be tested before its base. A new layout without a
    // branch here would show as "other".
    if (const auto* aVertex = dynamic_cast<const PLYSchema_VertexLayout*> (&theElement)) {
        aText += "[" + Text (aVertex->XType) + " " + Text (aVertex->YType) + " " + Text (aVertex->ZType) + " "
                 + Text (aVertex->RedType) + " " + Text (aVertex->GreenType) + " " + Text (aVertex->BlueType) + "]";
    } else if (const auto* aFace = dynamic_cast<const PLYSchema_FaceLayout*> (&theElement)) {
        aText += "[" + Text (aFace->IndexList) + " " + Text (aFace->SecondList) + " " + Text (aFace->ThirdList) + "]";
    } else if (const auto* aMTVertex = dynamic_cast<const PLYSchema_MultyTextureVertexLayout*> (&theElement)) {
        aText += "[" + Text (aMTVertex->FirstType) + " " + Text (aMTVertex->SecondType) + " "
                 + Text (aMTVertex->ThirdType) + "]";
    } else if (const auto* aMTFace = dynamic_cast<const PLYSchema_MultyTextureFaceLayout*> (&theElement)) {
        aText += "[" + Text (aMTFace->FirstType) + " " + Text (aMTFace->SecondType) + " " + Text (aMTFace->List) + "]";
    } else {
        return aText + "other";
    }
    return aText + " " + Slots (theElement);
}

std::string Describe (const PLYSchema_Header& theHeader)
{
    std::string aText = Text (theHeader.Format);
    // Goes through Sections, not Elements, so that elements which are not read show up too. A
    // header without sections gives the format alone, as in the row CommentHoldingEndHeader.
    for (const std::shared_ptr<PLYSchema_Element>& aSection : theHeader.Sections) {
        aText += " | " + Describe (*aSection);
    }
    return aText;
}

struct HeaderCase
{
    // Becomes part of the test's name in googletest, so it must be unique in the table and may
    // hold letters, digits and underscores only.
    const char* Name;
    std::string Header;    // up to the terminator of the line that ends the header
    std::string Body;
    uint64_t Passed;       // bytes at the start of Body that Parse passes
    const char* Expected;  // Describe of the header
};

// Googletest finds this overload by argument-dependent lookup and prints the row's name in its
// messages in place of the struct's bytes.
void PrintTo (const HeaderCase& theCase, std::ostream* theStream) { *theStream << theCase.Name; }

// The same header with other line ends.
std::string LineEnds (std::string theText, const std::string& theEnd)
{
    std::string aResult;
    for (char aByte : theText) {
        aResult += aByte == '\n' ? theEnd : std::string (1, aByte);
    }
    return aResult;
}

// Must stay above theCases: both are initialised at run time, in the order of their definitions in
// this file, and the table copies this text.
const std::string theCube = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                            "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n";
// The vertex has no colours, so its last three slots have type 0 and no property; the face fills
// only the first of its three lists. Three rows share this model, since the line ends must not
// change it.
const char* const theCubeModel = "ascii | vertex 3 (float x, float y, float z) [7 7 7 0 0 0] {0 1 2 - - -}"
                                 " | face 1 (list uchar int vertex_indices) [2/5 - -] {0 - -}";

// Headers with one vertex element of the given property lines.
std::string Vertex (const std::string& theProperties, const char* theFormat = "ascii")
{
    // Each property line must bring its own newline, since end_header follows at once.
    return std::string ("ply\nformat ") + theFormat + " 1.0\nelement vertex 1\n" + theProperties + "end_header\n";
}

std::string Face (const std::string& theProperties)
{
    return "ply\nformat ascii 1.0\nelement face 2\n" + theProperties + "end_header\n";
}

// Holds one line for each vertex slot, in slot order. With a comment line in front, as in
// CommentInsideSection, the comment uses up the first slot: x moves to the second, green to the
// last, and blue is still declared but has no slot.
const std::string theColours = "property float x\nproperty float y\nproperty float z\n"
                               "property uchar red\nproperty uchar green\nproperty uchar blue\n";

// Slots are filled by the position of the line, not by the property's name: in
// NormalsBetweenZAndRed the normals land in the three colour slots and the real colours in none.
// Passed covers only bytes of the body. In AsciiPassesCrLfAndSpaces these are two line ends of 2
// and 1 bytes, 2 spaces, a line end of 2 bytes and 1 space, 8 in all, up to the digit. The binary
// rows expect 0 although their bodies begin with line-end bytes, because there these bytes may be
// data.
const HeaderCase theCases[] = {
    {"LfLineEnds", theCube, "0 0 0\n", 0, theCubeModel},
    {"CrLfLineEnds", LineEnds (theCube, "\r\n"), "0 0 0\r\n", 0, theCubeModel},
    {"CrLineEnds", LineEnds (theCube, "\r"), "0 0 0\r", 0, theCubeModel},
    {"Colours", Vertex (theColours), "1 2 3 4 5 6\n", 0,
     "ascii | vertex 1 (float x, float y, float z, uchar red, uchar green, uchar blue) [7 7 7 2 2 2] {0 1 2 3 4 5}"},
    {"AsciiPassesCrLfAndSpaces", Vertex ("property float x\n"), "\r\n\n  \r\n 1\n", 8,
     "ascii | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"BinaryLittleEndianPassesNothing", Vertex ("property float x\n", "binary_little_endian"),
     std::string ("\r\n\0\x80", 4), 0,
     "binary_little_endian | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"BinaryBigEndianPassesNothing", Vertex ("property float x\n", "binary_big_endian"), "\n\x3f\x80\0\0", 0,
     "binary_big_endian | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"FormatInCapitals", Vertex ("property float x\n", "ASCII"), "\n", 0,
     "undefined | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    // The format word runs on to the next space, past the first "element".
    {"FormatWithoutVersion",
     "ply\nformat ascii\nelement vertex 1\nproperty float x\nelement face 1\n"
     "property list uchar int vertex_indices\nend_header\n",
     "\n", 0, "undefined | face 1 (list uchar int vertex_indices) [2/5 - -] {0 - -}"},
    {"NoFormatLine", "ply\nelement vertex 1\nproperty float x\nend_header\n", "\n", 0,
     "undefined | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"FormatInCommentBeforeFormatLine",
     "ply\ncomment format binary_big_endian here\nformat ascii 1.0\nelement vertex 1\nproperty float x\nend_header\n",
     "\n", 0, "binary_big_endian | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"OtherElementBetweenVertexAndFace",
     "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nelement material 2\n"
     "property uchar ambient_red\nproperty float power\nelement face 1\n"
     "property list uchar int vertex_indices\nend_header\n",
     "", 0,
     "ascii | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -} | material 2 (uchar ambient_red, float power) other"
     " | face 1 (list uchar int vertex_indices) [2/5 - -] {0 - -}"},
    {"OtherElementWithoutProperties", "ply\nformat ascii 1.0\nelement camera 1\nend_header\n", "", 0,
     "ascii | camera 1 () other"},
    {"CommentHoldingElement",
     "ply\nformat ascii 1.0\ncomment an element tag 2 here\nelement vertex 1\nproperty float x\nend_header\n", "",
     0, "ascii | tag 2 () other | vertex 1 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"CommentHoldingEndHeader", "ply\nformat ascii 1.0\ncomment no end_header yet\n",
     "element vertex 1\nproperty float x\nend_header\n", 0, "ascii"},
    {"TextAfterCount", "ply\nformat ascii 1.0\nelement vertex 3 of them\nproperty float x\nend_header\n", "", 0,
     "ascii | vertex 3 (float x) [7 0 0 0 0 0] {0 - - - - -}"},
    {"LargestCount", "ply\nformat ascii 1.0\nelement vertex 2147483647\nelement face 0\nend_header\n", "", 0,
     "ascii | vertex 2147483647 () [0 0 0 0 0 0] {- - - - - -} | face 0 () [0/0 - -] {- - -}"},
    {"NormalsBetweenZAndRed",
     Vertex ("property float x\nproperty float y\nproperty float z\nproperty float nx\nproperty float ny\n"
             "property float nz\nproperty uchar red\nproperty uchar green\nproperty uchar blue\n"),
     "", 0,
     "ascii | vertex 1 (float x, float y, float z, float nx, float ny, float nz, uchar red, uchar green, "
     "uchar blue) [7 7 7 7 7 7] {0 1 2 3 4 5}"},
    {"CommentInsideSection", Vertex ("comment made by hand\n" + theColours), "", 0,
     "ascii | vertex 1 (float x, float y, float z, uchar red, uchar green, uchar blue) [0 7 7 7 2 2] "
     "{- 0 1 2 3 4}"},
    {"ListLineInScalarSlot",
     Vertex ("property float x\nproperty float y\nproperty float z\nproperty list uchar int tags\n"
             "property uchar green\n"),
     "", 0,
     "ascii | vertex 1 (float x, float y, float z, list uchar int tags, uchar green) [7 7 7 0 2 0] "
     "{0 1 2 3 4 -}"},
    {"TypesWithoutSlotType", Vertex ("property double x\nproperty float64 y\nproperty int16 z\n"), "", 0,
     "ascii | vertex 1 (double x, float64 y, int16 z) [0 0 0 0 0 0] {0 1 2 - - -}"},
    // No space follows the type word up to the end of the header text: the
    // slots after it are absent.
    {"TypeWordRunsToEndOfHeader", Vertex ("property float x\nproperty float\n"), "", 0,
     "ascii | vertex 1 (float x, float ) [7 0 0 0 0 0] {0 1 - - - -}"},
    {"FaceAliasTypes", Face ("property list uint8 int32 vertex_indices\n"), "", 0,
     "ascii | face 2 (list uint8 int32 vertex_indices) [2/5 - -] {0 - -}"},
    {"FaceSecondList",
     Face ("property list uchar int vertex_indices\nproperty list uchar float texcoord\n"), "", 0,
     "ascii | face 2 (list uchar int vertex_indices, list uchar float texcoord) [2/5 2/7 -] {0 1 -}"},
    {"FaceWithoutProperties", Face (""), "", 0, "ascii | face 2 () [0/0 - -] {- - -}"},
    {"ScalarLineInListSlot",
     Face ("property list uchar int vertex_indices\nproperty float quality\nproperty list uchar float texcoord\n"),
     "", 0,
     "ascii | face 2 (list uchar int vertex_indices, float quality, list uchar float texcoord) [2/5 - 2/7] "
     "{0 1 2}"},
    {"ScalarLineInIndexSlot", Face ("property int flags\nproperty list uchar int vertex_indices\n"), "", 0,
     "ascii | face 2 (int flags, list uchar int vertex_indices) [0/0 2/5 -] {0 1 -}"},
    {"CommentInFace", Face ("comment indices follow\nproperty list uchar int vertex_indices\n"), "", 0,
     "ascii | face 2 (list uchar int vertex_indices) [0/0 2/5 -] {- 0 -}"},
    {"ListWithTwoSpacesBeforeItemType", Face ("property list uchar  int vertex_indices\n"), "", 0,
     "ascii | face 2 (list uchar  int) [2/0 - -] {0 - -}"},
    {"MultyTextureVertex",
     "ply\nformat ascii 1.0\nelement multi_texture_vertex 4\nproperty int tx\nproperty float u\n"
     "property float v\nend_header\n",
     "", 0, "ascii | multi_texture_vertex 4 (int tx, float u, float v) [5 7 7] {0 1 2}"},
    {"MultyTextureFace",
     "ply\nformat ascii 1.0\nelement multi_texture_face 5\nproperty int tx\nproperty int tn\n"
     "property list uchar int texture_vertex_indices\nend_header\n",
     "", 0,
     "ascii | multi_texture_face 5 (int tx, int tn, list uchar int texture_vertex_indices) [5 5 2/5] {0 1 2}"},
    {"MultyTextureFaceWithoutList",
     "ply\nformat ascii 1.0\nelement multi_texture_face 5\nproperty int tx\nproperty int tn\n"
     "property int other\nend_header\n",
     "", 0, "ascii | multi_texture_face 5 (int tx, int tn, int other) [5 5 0/0] {0 1 2}"},
};

class HeaderParserTest : public testing::TestWithParam<HeaderCase>
{
};

TEST_P (HeaderParserTest, BuildsModelAndFindsBody)
{
    HeaderFixture aFixture (GetParam().Header + GetParam().Body);
    const std::shared_ptr<PLYSchema_Header> aHeader = aFixture.Parse();
    // Fatal, because the lines below dereference the pointer.
    ASSERT_TRUE (aHeader);
    EXPECT_EQ (Describe (*aHeader), GetParam().Expected);
    // The position counts from the start of the joined text, so the header's size, its last line
    // end included, is the base to which Passed is added.
    EXPECT_EQ (aFixture.Source.Position, GetParam().Header.size() + GetParam().Passed);

    // Elements are the Sections that are read, the same objects in order.
    Base_List<std::shared_ptr<PLYSchema_Element>> aRead;
    for (const std::shared_ptr<PLYSchema_Element>& aSection : aHeader->Sections) {
        // Any section that is not a PLYSchema_OtherElement counts as read, so a new kind of
        // element is expected in Elements without a change here.
        if (!dynamic_cast<const PLYSchema_OtherElement*> (aSection.get())) {
            aRead.push_back (aSection);
        }
    }
    // Shared pointers compare by address, so a copy with equal contents fails here.
    EXPECT_EQ (aHeader->Elements, aRead);
}

// Names each test after its row, as in
// Headers/HeaderParserTest.BuildsModelAndFindsBody/LfLineEnds.
INSTANTIATE_TEST_SUITE_P (Headers, HeaderParserTest, testing::ValuesIn (theCases),
                          [] (const testing::TestParamInfo<HeaderCase>& theInfo) {
                              return std::string (theInfo.param.Name);
                          });

} // namespace
} // namespace internal
} // namespace morvi
