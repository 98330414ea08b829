// Headers that the layout binding reads although they are written unusually,
// and elements that need not be passed over: each file reads as the binding
// sees it, and a refusal comes only where records must be read.

#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace morvi {
namespace test {
namespace {

struct HeaderForm
{
    const char* Name;
    std::string Contents;
    bool Answer;
    std::size_t Points;
    std::size_t Polygons;
    const char* Error;   // the kind of error expected, or empty
    const char* Message; // part of its message
};

std::ostream& operator<< (std::ostream& theStream, const HeaderForm& theForm)
{
    return theStream << theForm.Name;
}

// A triangle whose header lines are joined by `theEnd`, after a first line
// that ends in `theFirstEnd`.
std::string Triangle (const std::string& theFirstEnd, const std::string& theEnd,
                      const std::string& theProperty = "property", const std::string& theList = "list")
{
    std::string aText = "ply" + theFirstEnd;
    const std::string aLines[] = {"format ascii 1.0", "element vertex 3", theProperty + " float x",
                                  theProperty + " float y", theProperty + " float z", "element face 1",
                                  theProperty + " " + theList + " uchar int vertex_indices", "end_header"};
    for (const std::string& aLine : aLines) {
        aText += aLine + theEnd;
    }
    return aText + "0 0 0" + theEnd + "1 0 0" + theEnd + "0 1 0" + theEnd + "3 0 1 2" + theEnd;
}

const std::string theMaterials = "element material 2\nproperty float shine\n";
const std::string theVertices = "element vertex 0\nproperty float x\nproperty float y\nproperty float z\n";

class HeaderForms : public testing::TestWithParam<HeaderForm>
{};

TEST_P (HeaderForms, ReadAsTheBindingSeesThem)
{
    const HeaderForm& aForm = GetParam();
    const TempFile aFile (aForm.Contents);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    const ReadOutcome anOutcome = ReadOutcome::Of (*aReader, aFile.Path());

    EXPECT_EQ (anOutcome.Error, aForm.Error) << anOutcome.Message;
    EXPECT_NE (anOutcome.Message.find (aForm.Message), std::string::npos) << anOutcome.Message;
    EXPECT_EQ (anOutcome.Answer, aForm.Answer);
    EXPECT_EQ (anOutcome.Mesh.Points.size(), aForm.Points);
    EXPECT_EQ (anOutcome.Mesh.Polygons.size(), aForm.Polygons);
}

INSTANTIATE_TEST_SUITE_P (
    Forms, HeaderForms,
    testing::Values (
        // The terminator is CR: every later line starts with the LF of its
        // predecessor's CR LF.
        HeaderForm {"LoneCrFirstLineThenCrLf", Triangle ("\r", "\r\n"), true, 3, 1, "", ""},
        HeaderForm {"LfCrLineEnds", Triangle ("\n\r", "\n\r"), true, 3, 1, "", ""},
        HeaderForm {"PropertyWordsInCapitals", Triangle ("\n", "\n", "Property", "List"), true, 3, 1, "", ""},
        HeaderForm {"PropertyWordsInUpperCase", Triangle ("\n", "\n", "PROPERTY", "LIST"), true, 3, 1, "", ""},
        // With no known format, an element of another name before an empty
        // vertex element needs no passing over; before vertices with records
        // it does.
        HeaderForm {"NoFormatOtherElementBeforeEmptyVertices",
                    "ply\nformat ASCII 1.0\n" + theMaterials + theVertices + "end_header\n1\n2\n", true, 0, 0, "", ""},
        HeaderForm {"NoFormatOtherElementBeforeVertices",
                    "ply\nformat ASCII 1.0\n" + theMaterials
                        + "element vertex 1\nproperty float x\nproperty float y\nproperty float z\nend_header\n"
                          "1\n2\n0 0 0\n",
                    false, 0, 0, ReadOutcome::ReadError, "The format line names no known format"}),
    [] (const testing::TestParamInfo<HeaderForm>& theInfo) { return std::string (theInfo.param.Name); });

} // namespace
} // namespace test
} // namespace morvi
