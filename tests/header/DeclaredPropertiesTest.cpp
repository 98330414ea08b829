#include "HeaderFixture.hpp"

#include "header/PLYRM_ElementDeclaration.hpp"
#include "header/PLYRM_VertexLayoutDriver.hpp"
#include "PLYRM_ReadError.hpp"
#include "schema/PLYSchema_OtherElement.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace internal {
namespace {

std::string Text (const Base_String& theString)
{
    return std::string (theString.data(), theString.size());
}

// Offsets are file offsets, CRs before LF terminators are not part of the
// last word, and every type word keeps its text, slot type and width.
TEST (DeclaredPropertiesTest, RecordsWordsWidthsAndOffsets)
{
    const std::string aContents = "ply\r\nformat binary_little_endian 1.0\r\n"
                                  "element range_grid 4\r\nproperty list uchar int vertex_indices\r\n"
                                  "element vertex 2\r\nproperty double x\r\nproperty float y\r\n"
                                  "end_header\r\n";
    HeaderFixture aFixture (aContents);
    const std::shared_ptr<PLYSchema_Header> aHeader = aFixture.Parse();
    ASSERT_EQ (aHeader->Sections.size(), 2u);
    ASSERT_EQ (aHeader->Elements.size(), 1u);

    const PLYSchema_Element& aGrid = *aHeader->Sections[0];
    EXPECT_NE (dynamic_cast<const PLYSchema_OtherElement*> (&aGrid), nullptr);
    EXPECT_EQ (aGrid.Offset, aContents.find ("element range_grid"));
    EXPECT_TRUE (aGrid.SlotProperties.empty());
    ASSERT_EQ (aGrid.Properties.size(), 1u);
    const PLYSchema_Property& aList = aGrid.Properties[0];
    EXPECT_TRUE (aList.IsList);
    EXPECT_EQ (Text (aList.CountType.Word), "uchar");
    EXPECT_EQ (aList.CountType.Type, PLYSchema_ScalarType::UChar);
    EXPECT_EQ (aList.CountType.Width, 1u);
    EXPECT_EQ (Text (aList.ValueType.Word), "int");
    EXPECT_EQ (aList.ValueType.Width, 4u);
    EXPECT_EQ (Text (aList.Name), "vertex_indices");
    EXPECT_EQ (aList.LineOffset, aContents.find ("property list"));

    const PLYSchema_Element& aVertex = *aHeader->Sections[1];
    EXPECT_EQ (aHeader->Elements[0].get(), &aVertex);
    EXPECT_EQ (aVertex.Offset, aContents.find ("element vertex"));
    ASSERT_EQ (aVertex.Properties.size(), 2u);
    EXPECT_FALSE (aVertex.Properties[0].IsList);
    EXPECT_EQ (Text (aVertex.Properties[0].ValueType.Word), "double");
    EXPECT_EQ (aVertex.Properties[0].ValueType.Type, PLYSchema_ScalarType::Undefined);
    EXPECT_EQ (aVertex.Properties[0].ValueType.Width, 8u);
    EXPECT_EQ (Text (aVertex.Properties[0].Name), "x");
    EXPECT_EQ (aVertex.Properties[0].LineOffset, aContents.find ("property double"));
    EXPECT_EQ (Text (aVertex.Properties[1].Name), "y");
    EXPECT_EQ (aVertex.Properties[1].ValueType.Type, PLYSchema_ScalarType::Float);
    EXPECT_EQ (aVertex.Properties[1].LineOffset, aContents.find ("property float"));
}

// A CR is part of a word when CR is not the terminator's companion: with a
// lone CR terminator an LF stays in the words.
TEST (DeclaredPropertiesTest, CrTerminatorKeepsLf)
{
    HeaderFixture aFixture ("ply\rformat ascii 1.0\relement vertex 1\rproperty float x\n\rend_header\r");
    const std::shared_ptr<PLYSchema_Header> aHeader = aFixture.Parse();
    ASSERT_EQ (aHeader->Elements.size(), 1u);
    ASSERT_EQ (aHeader->Elements[0]->Properties.size(), 1u);
    EXPECT_EQ (Text (aHeader->Elements[0]->Properties[0].Name), "x\n");
}

// Called on its own, a driver still stops at the end of the contents it is
// given when a property line does not end.
TEST (DeclaredPropertiesTest, DriverStopsAtEndOfContents)
{
    const boost::string_view aContents ("property float x");
    PLYRM_ElementDeclaration aDeclaration;
    aDeclaration.Name = "vertex";
    aDeclaration.Contents = aContents;
    std::shared_ptr<PLYSchema_Element> aLayout;
    try {
        PLYRM_VertexLayoutDriver().CreateLayout (aContents, aLayout, aDeclaration);
        FAIL() << "no error";
    } catch (const PLYRM_ReadError& theError) {
        EXPECT_STREQ (theError.what(), "Missing line terminator in element \"vertex\" (byte offset 13)");
        EXPECT_EQ (theError.Offset(), 13u);
    }
    EXPECT_FALSE (aLayout);
}

} // namespace
} // namespace internal
} // namespace morvi
