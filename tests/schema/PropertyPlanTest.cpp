// The record plan of an element: which declared property each slot reads,
// how its values are taken, and what is passed over. The driver table, the
// failure locator, the pass-overs and the tool's header listing all read
// it, so a fault here shows in all of them at once.

#include "header/HeaderFixture.hpp"
#include "schema/PLYSchema_PropertyPlan.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace internal {
namespace {

// The plan in one letter per property: f and i read by a float or an
// integer reader, p on a slot's line but passed over, - passed over.
std::string Letters (const PLYSchema_Element& theElement)
{
    const PLYSchema_PropertyPlan aPlan = PLYSchema_PropertyPlan::Of (theElement);
    std::string aLetters;
    for (std::size_t i = 0; i < aPlan.size(); ++i) {
        switch (aPlan[i].Take) {
        case PLYSchema_Take::Float:
            aLetters += 'f';
            break;
        case PLYSchema_Take::Integer:
            aLetters += 'i';
            break;
        case PLYSchema_Take::PassedOver:
            aLetters += aPlan[i].Slot >= 0 ? 'p' : '-';
            break;
        }
    }
    return aLetters;
}

struct PlanCase
{
    const char* Name;
    const char* Element;    // the element's lines
    const char* Letters;
};

class PropertyPlan : public testing::TestWithParam<PlanCase>
{};

TEST_P (PropertyPlan, SaysWhatEachPropertyIsFor)
{
    HeaderFixture aFixture (std::string ("ply\nformat ascii 1.0\n") + GetParam().Element + "end_header\n");
    const std::shared_ptr<PLYSchema_Header> aHeader = aFixture.Parse();
    ASSERT_EQ (aHeader->Sections.size(), 1u);
    EXPECT_EQ (Letters (*aHeader->Sections[0]), GetParam().Letters);
}

const PlanCase thePlanCases[] = {
    {"ColouredVertex",
     "element vertex 1\nproperty float x\nproperty float y\nproperty float z\n"
     "property uchar red\nproperty uchar green\nproperty uchar blue\n",
     "fffiii"},
    // An int coordinate is still taken by the float reader, as text; the
    // line after z stands in the red slot, and alone it is no colour.
    {"IntCoordinates", "element vertex 1\nproperty int x\nproperty int y\nproperty int z\nproperty float nx\n", "fffp"},
    {"FloatColourPassedOver",
     "element vertex 1\nproperty float x\nproperty float y\nproperty float z\n"
     "property float red\nproperty float green\nproperty float blue\n",
     "fffppp"},
    {"TwoColoursPassedOver",
     "element vertex 1\nproperty float x\nproperty float y\nproperty float z\nproperty uchar red\n"
     "property uchar green\n",
     "fffpp"},
    {"FaceWithAScalarWhereTheSecondListStands",
     "element face 1\nproperty list uchar int vertex_indices\nproperty float quality\n", "ip"},
    {"FaceWithASecondList",
     "element face 1\nproperty list uchar int vertex_indices\nproperty list uchar float texcoord\n", "if"},
    {"ElementOfAnotherName", "element edge 1\nproperty int vertex1\nproperty int vertex2\n", "--"},
};

INSTANTIATE_TEST_SUITE_P (Layouts, PropertyPlan, testing::ValuesIn (thePlanCases),
                          [] (const testing::TestParamInfo<PlanCase>& theInfo) { return theInfo.param.Name; });

// A 4-byte count that a slot reads is signed whatever its type; a list
// passed over keeps the sign of its count type.
TEST (PropertyPlan, TakesTheSignOfABinaryCountAsItsReaderOrItsPassOverDoes)
{
    HeaderFixture aFixture ("ply\nformat binary_little_endian 1.0\nelement face 1\n"
                            "property list uint int vertex_indices\nproperty list uint int more\n"
                            "property list uint float texcoord\nproperty list uchar int extra\n"
                            "property list char int signed\nend_header\n");
    const std::shared_ptr<PLYSchema_Header> aHeader = aFixture.Parse();
    const PLYSchema_Element& aFace = *aHeader->Sections[0];
    const PLYSchema_PropertyPlan aPlan = PLYSchema_PropertyPlan::Of (aFace);
    ASSERT_EQ (Letters (aFace), "iff--");
    EXPECT_TRUE (aPlan[0].IsCountSigned (aFace.Properties[0]));
    EXPECT_TRUE (aPlan[2].IsCountSigned (aFace.Properties[2]));
    EXPECT_FALSE (aPlan[3].IsCountSigned (aFace.Properties[3]));
    EXPECT_TRUE (aPlan[4].IsCountSigned (aFace.Properties[4]));
    const PLYSchema_PropertyPlan aPassedOver = PLYSchema_PropertyPlan::PassedOver (aFace);
    EXPECT_FALSE (aPassedOver[0].IsCountSigned (aFace.Properties[0]));
}

} // namespace
} // namespace internal
} // namespace morvi
