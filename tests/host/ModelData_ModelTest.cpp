/*
 * Shows that the model classes are handles on shared data: a set goes into a representation, that
 * into a part, and the part into the model as a root, without the geometry being copied. One test
 * changes the set after it was added and reads the change back through the model; the other lets
 * the outside handles go first and finds the data still there.
 */
#include "host/ModelData_Model.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace morvi {
namespace {

TEST (ModelData_ModelTest, HandlesShareTheirData)
{
    ModelData_IndexedTriangleSet aSet;
    const ModelData_PolyRepresentation aRepresentation (aSet);
    const ModelData_Part aPart (aRepresentation, Base_UTF16String ("bunny"));
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    // Uses the same representation in a second part. IsSame tells the two apart, so sharing
    // geometry does not make parts the same.
    aModel.AddRoot (ModelData_Part (aRepresentation, Base_UTF16String()));

    // What is added to a handle afterwards is seen through the model.
    const ModelData_Point aPoint (1, 2, 3);
    // The set was empty when it was wrapped and added, so the one point found later can only have
    // come through shared data. Without polygons, the index and count arrays may be null.
    aSet.AddCoordinates (&aPoint, 1, nullptr, nullptr, 0);

    ASSERT_EQ (aModel.NumberOfRoots(), 2u);
    const ModelData_Part aRoot = aModel.Root (0);
    EXPECT_TRUE (aRoot.IsSame (aPart));
    EXPECT_FALSE (aModel.Root (1).IsSame (aPart));
    EXPECT_EQ (aRoot.Name(), Base_UTF16String ("bunny"));
    EXPECT_TRUE (aModel.Root (1).Name().IsEmpty());
    const ModelData_IndexedTriangleSet aShape = aRoot.Representation().PolyShape();
    EXPECT_TRUE (aShape.IsSame (aSet));
    EXPECT_EQ (aShape.NumberOfPoints(), 1u);
    EXPECT_FALSE (aShape.IsNull());

    EXPECT_THROW (aModel.Root (2), std::out_of_range);
}

TEST (ModelData_ModelTest, ModelKeepsWhatItIsGivenAfterTheHandlesGo)
{
    ModelData_Model aModel;
    {
        ModelData_IndexedTriangleSet aSet;
        const ModelData_Point aPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const int anIndices[] = {0, 1, 2};
        const int aCounts[] = {3};
        aSet.AddCoordinates (aPoints, 3, anIndices, aCounts, 1);
        aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String()));
    }
    // The block's handles are gone, so the model alone keeps the set alive through part and
    // representation.
    EXPECT_EQ (aModel.Root (0).Representation().PolyShape().PolygonVertexIndex (0, 2), 2);
}

} // namespace
} // namespace morvi
