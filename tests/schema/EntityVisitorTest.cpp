/*
 * Checks the double dispatch between the schema's entities and their visitors. A header passes the
 * visitor on to its Elements in their order, and a single entity calls the Visit overload of its
 * own class. One visitor records these calls as a string that the tests compare whole, so a
 * missing, extra or misplaced call fails. The other overrides nothing and shows that the void base
 * can be used as it is.
 */
#include "schema/PLYBase_VoidEntityVisitor.hpp"
#include "schema/PLYSchema_Face.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_Header.hpp"
#include "schema/PLYSchema_MultyTextureFace.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertex.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_Vertex.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include "host/Base_Allocator.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace internal {
namespace {

// Writes down every Visit it receives, one letter per entity class.
class RecordingVisitor : public PLYBase_EntityVisitor
{
public:
    void Visit (const PLYSchema_VertexLayout&) override { Calls += "VL "; }
    void Visit (const PLYSchema_Vertex&) override { Calls += "V "; }
    void Visit (const PLYSchema_MultyTextureVertexLayout&) override { Calls += "MVL "; }
    void Visit (const PLYSchema_MultyTextureVertex&) override { Calls += "MV "; }
    void Visit (const PLYSchema_MultyTextureFaceLayout&) override { Calls += "MFL "; }
    void Visit (const PLYSchema_MultyTextureFace&) override { Calls += "MF "; }
    void Visit (const PLYSchema_FaceLayout&) override { Calls += "FL "; }
    void Visit (const PLYSchema_Face&) override { Calls += "F "; }

    // The codes in order of arrival, each ended by a space, so that neighbours such as "V " and
    // "VL " stay distinct.
    std::string Calls;
};

// Must stay without overrides: if the base left one Visit pure, creating an object of this class
// would not compile.
class NothingVisitor : public PLYBase_VoidEntityVisitor
{
};

// An element visited twice would add its code twice, and one visited from Sections would add to
// the string as well if its class had a Visit.
TEST (EntityVisitorTest, HeaderVisitsItsElementsInOrderOnce)
{
    PLYSchema_Header aHeader;
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_VertexLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_FaceLayout>());
    // Sections that are not Elements are never visited.
    aHeader.Sections.push_back (Base_MakeShared<PLYSchema_OtherElement>());

    RecordingVisitor aVisitor;
    aHeader.Accept (aVisitor);
    EXPECT_EQ (aVisitor.Calls, "VL FL ");
}

TEST (EntityVisitorTest, EveryEntityCallsItsOwnVisit)
{
    PLYSchema_Header aHeader;
    // Put in an order unlike that of the visitor's overloads, so the result can only come from the
    // order in Elements.
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_MultyTextureFaceLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_MultyTextureVertexLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_FaceLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_VertexLayout>());

    RecordingVisitor aVisitor;
    aHeader.Accept (aVisitor);
    PLYSchema_Vertex().Accept (aVisitor);
    PLYSchema_MultyTextureVertex().Accept (aVisitor);
    PLYSchema_MultyTextureFace().Accept (aVisitor);
    PLYSchema_Face().Accept (aVisitor);
    // A list and an other element accept the visitor but must reach none of the recorded
    // overloads: the expected string ends with the "F " of the face before them.
    PLYSchema_List().Accept (aVisitor);
    PLYSchema_OtherElement().Accept (aVisitor);
    EXPECT_EQ (aVisitor.Calls, "MFL MVL FL VL V MV MF F ");
}

TEST (EntityVisitorTest, VoidVisitorAcceptsEveryEntity)
{
    PLYSchema_Header aHeader;
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_VertexLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_FaceLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_MultyTextureVertexLayout>());
    aHeader.Elements.push_back (Base_MakeShared<PLYSchema_MultyTextureFaceLayout>());

    // The calls have no result to compare. The test holds when each entity's Accept compiles
    // against this visitor and returns.
    NothingVisitor aVisitor;
    aHeader.Accept (aVisitor);
    PLYSchema_Vertex().Accept (aVisitor);
    PLYSchema_Face().Accept (aVisitor);
    PLYSchema_MultyTextureVertex().Accept (aVisitor);
    PLYSchema_MultyTextureFace().Accept (aVisitor);
    EXPECT_EQ (aHeader.Elements.size(), 4u);
}

} // namespace
} // namespace internal
} // namespace morvi
