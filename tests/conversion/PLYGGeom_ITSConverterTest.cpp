/*
 * Checks how PLYGGeom_ITSConverter::Convert turns vertex and face records into a triangle set.
 * Small builders make the records, Fill copies them into a source set, and Converted runs Convert
 * and hands the result to Read, whose plain vectors can be compared as wholes. Tests that need the
 * result object, its counts or the source set afterwards call Convert themselves. The expectations
 * cover coordinates and polygons first, then colours from vertices, then colours from faces, and
 * last the cases where the colours are dropped while points and polygons stay.
 */
#include "conversion/PLYGGeom_ITSConverter.hpp"

#include "support/TriangleSetContents.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace morvi {
namespace internal {
namespace {

using test::Rgba;
using Contents = test::TriangleSetContents;

Contents Read (const ModelData_IndexedTriangleSet& theSet)
{
    return Contents::Of (theSet);
}

// Sets the coordinates alone; the colour members keep what a newly made record holds, and the
// tests count such a vertex as one without colour.
PLYSchema_Vertex Vertex (float theX, float theY, float theZ)
{
    PLYSchema_Vertex aVertex;
    aVertex.X = theX;
    aVertex.Y = theY;
    aVertex.Z = theZ;
    return aVertex;
}

// The components are full int32_t values, so a test can pass 300 or -255 and see what becomes of
// numbers outside 0 to 255.
PLYSchema_Vertex ColoredVertex (int32_t theRed, int32_t theGreen, int32_t theBlue)
{
    PLYSchema_Vertex aVertex = Vertex (0.0f, 0.0f, 0.0f);
    aVertex.Red = theRed;
    aVertex.Green = theGreen;
    aVertex.Blue = theBlue;
    // Set apart from the components because (0, 0, 0) is a colour as well.
    aVertex.HasColor = true;
    return aVertex;
}

// Colour values go into ThirdListValues as one flat list, not grouped by corner. Left out, the
// list is empty and the face brings no colours of its own.
PLYSchema_Face Face (std::initializer_list<int32_t> theIndices, std::initializer_list<float> theColors = {})
{
    PLYSchema_Face aFace;
    aFace.Indices.assign (theIndices);
    aFace.ThirdListValues.assign (theColors);
    return aFace;
}

using Vertices = std::vector<PLYSchema_Vertex>;
using Faces = std::vector<PLYSchema_Face>;

// `theCount` vertices without colour, vertex i at (i, 0, 0).
Vertices Uncoloured (std::size_t theCount)
{
    Vertices aVertices;
    for (std::size_t i = 0; i < theCount; ++i) {
        aVertices.push_back (Vertex (static_cast<float> (i), 0.0f, 0.0f));
    }
    return aVertices;
}

void Fill (PLYSchema_IndexedTriangleSet& theSet, const Vertices& theVertices, const Faces& theFaces)
{
    // Records can be copied but not assigned.
    for (const PLYSchema_Vertex& aVertex : theVertices) {
        // push_back needs only the copy constructor; assigning one vector to the other would need
        // the record's assignment operator and not compile. It also appends, so theSet must be
        // empty beforehand to hold just these records.
        theSet.Vertices.push_back (aVertex);
    }
    for (const PLYSchema_Face& aFace : theFaces) {
        theSet.Faces.push_back (aFace);
    }
}

Contents Converted (const Vertices& theVertices, const Faces& theFaces)
{
    PLYSchema_IndexedTriangleSet aSet;
    Fill (aSet, theVertices, theFaces);
    return Read (PLYGGeom_ITSConverter::Convert (aSet));
}

TEST (PLYGGeom_ITSConverter, EmptySetGivesEmptyTriangleSet)
{
    const ModelData_IndexedTriangleSet aResult = PLYGGeom_ITSConverter::Convert (PLYSchema_IndexedTriangleSet());
    EXPECT_EQ (aResult.NumberOfPoints(), 0u);
    EXPECT_EQ (aResult.NumberOfPolygons(), 0u);
    EXPECT_EQ (aResult.NumberOfColors(), 0u);
    EXPECT_EQ (aResult.NumberOfColorIndices(), 0u);
}

TEST (PLYGGeom_ITSConverter, PointsAndPolygonsOfAnySizeAreHandedOnWhole)
{
    PLYSchema_IndexedTriangleSet aSet;
    // 0.1f has no exact binary form, so its widened value differs from the double 0.1 and the
    // expected point has to be written as a cast. -2.5 and 3.0e7 are exact in float and can be
    // written as doubles.
    Fill (aSet, {Vertex (0.1f, -2.5f, 3.0e7f), Vertex (1.0f, 2.0f, 3.0f)},
          {Face ({0, 1, 0}),
           Face ({1, 0, 1, 0}),            // a quadrilateral stays one polygon
           Face ({0, 1, 0, 1, 0, 1, 0}),
           Face ({}),                      // no corners: still a polygon
           Face ({1}),
           Face ({-1, 2, 7})});            // outside the points: the host's business
    // One entry in each of these lists must leave points, polygons and colours as they would be
    // without it.
    aSet.MultyTextureVertices.emplace_back();
    aSet.MultyTextureFaces.emplace_back();

    const Contents aContents = Read (PLYGGeom_ITSConverter::Convert (aSet));

    // Widened from float, not rounded to a decimal.
    const std::vector<std::array<double, 3>> aPoints {
        {static_cast<double> (0.1f), -2.5, 3.0e7}, {1.0, 2.0, 3.0}};
    EXPECT_EQ (aContents.Points, aPoints);
    const std::vector<std::vector<int>> aPolygons {
        {0, 1, 0}, {1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0}, {}, {1}, {-1, 2, 7}};
    EXPECT_EQ (aContents.Polygons, aPolygons);
    EXPECT_TRUE (aContents.Colors.empty());
    EXPECT_TRUE (aContents.ColorIndices.empty());
}

// The seven faces hold 5 * 4 + 7 + 1 = 28 corners, against 21 at three a face. Comparing whole
// polygons shows a lost index as well as one that ended up in a neighbouring face.
TEST (PLYGGeom_ITSConverter, FacesOfMoreCornersThanTrianglesKeepEveryIndex)
{
    // Room is made for three corners a face at first: the fifth face here
    // is the first that finds none left.
    const Faces aFaces {Face ({0, 1, 2, 3}), Face ({3, 2, 1, 0}), Face ({1, 2, 3, 0}), Face ({2, 3, 0, 1}),
                        Face ({0, 2, 1, 3}), Face ({0, 1, 2, 3, 0, 1, 2}), Face ({3})};
    const Contents aContents = Converted (Uncoloured (4), aFaces);
    const std::vector<std::vector<int>> aPolygons {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 2, 3, 0}, {2, 3, 0, 1},
                                                   {0, 2, 1, 3}, {0, 1, 2, 3, 0, 1, 2}, {3}};
    EXPECT_EQ (aContents.Polygons, aPolygons);
}

TEST (PLYGGeom_ITSConverter, VertexColoursAreScaledBy255WithoutClamping)
{
    const Contents aContents = Converted (
        {ColoredVertex (255, 128, 0), ColoredVertex (300, -255, 1), ColoredVertex (0, 0, 255)},
        {Face ({2, 0, 1})});

    // Each component is divided by 255 and alpha is 1: 128 gives 0.50196081, 300 gives 1.1764706
    // and -255 gives -1, so values outside 0 to 1 pass through.
    const std::vector<Rgba> aColors {
        {1.0f, 0.50196081f, 0.0f, 1.0f}, {1.1764706f, -1.0f, 1.0f / 255.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    EXPECT_EQ (aContents.Colors, aColors);
    // A corner takes the colour of its vertex.
    EXPECT_EQ (aContents.ColorIndices, (std::vector<int> {2, 0, 1}));
}

// Vertex colours don't depend on a face using them: both are handed on, while the index list,
// which has one entry per corner, stays empty.
TEST (PLYGGeom_ITSConverter, VertexColoursWithoutFacesHaveNoCorners)
{
    const Contents aContents = Converted ({ColoredVertex (255, 0, 0), ColoredVertex (0, 255, 0)}, {});

    EXPECT_EQ (aContents.Points.size(), 2u);
    EXPECT_TRUE (aContents.Polygons.empty());
    EXPECT_EQ (aContents.Colors, (std::vector<Rgba> {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}}));
    EXPECT_TRUE (aContents.ColorIndices.empty());
}

// One face with `Indices` and colour values `Values` among five points.
struct FaceColorCase
{
    // Serves as the test's name suffix too, so it must be unique in the list and made of letters
    // and digits, as GoogleTest demands.
    std::string Name;
    std::vector<int32_t> Indices;
    std::vector<float> Values;
    std::vector<Rgba> Expected;   // empty: the face gives no colour
};

// GoogleTest prints a parameter through this operator; without it a failure would show the bytes
// of the struct.
std::ostream& operator<< (std::ostream& theStream, const FaceColorCase& theCase)
{
    return theStream << theCase.Name;
}

class FaceColors : public testing::TestWithParam<FaceColorCase>
{};

TEST_P (FaceColors, AreReadAsTriplesBeforeQuadruples)
{
    const FaceColorCase& aCase = GetParam();
    // Filled by hand because Face takes initializer lists, which can't be made from the vectors of
    // a case.
    PLYSchema_Face aFace;
    aFace.Indices.assign (aCase.Indices.begin(), aCase.Indices.end());
    aFace.ThirdListValues.assign (aCase.Values.begin(), aCase.Values.end());

    // Five points cover the largest index in the cases, the pentagon's 4. They have no colour, so
    // a colour in the result can only come from the face.
    const Contents aContents = Converted (Uncoloured (5), {aFace});

    // The face reaches the host whether it gives colours or not.
    const std::vector<int> aCorners (aCase.Indices.begin(), aCase.Indices.end());
    EXPECT_EQ (aContents.Polygons, std::vector<std::vector<int>> {aCorners});
    EXPECT_EQ (aContents.Colors, aCase.Expected);
    // With colours present, a corner's colour index equals its vertex index; without them the
    // index list must be empty, not filled with zeros.
    EXPECT_EQ (aContents.ColorIndices, aCase.Expected.empty() ? std::vector<int>() : aCorners);
}

// Nine values make three triples with alpha 1. Twelve divide by 3 and by 4 and are read as four
// triples, one more than the triangle has corners. Sixteen and eight don't divide by 3 and become
// four and two quadruples; the two are enough for the corners 0, 1, 0, 1. Four values would make a
// single quadruple while the triangle's corners reach index 2, and the face ends up without
// colours.
INSTANTIATE_TEST_SUITE_P (
    PLYGGeom_ITSConverter, FaceColors,
    testing::Values (
        FaceColorCase {"TriangleWith9ValuesGivesThreeOpaqueColours", {0, 1, 2},
                       {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f},
                       {{0.1f, 0.2f, 0.3f, 1.0f}, {0.4f, 0.5f, 0.6f, 1.0f}, {0.7f, 0.8f, 0.9f, 1.0f}}},
        FaceColorCase {"TriangleWith12ValuesIsReadAsTriples", {0, 1, 2},
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                       {{1, 2, 3, 1}, {4, 5, 6, 1}, {7, 8, 9, 1}, {10, 11, 12, 1}}},
        FaceColorCase {"QuadrilateralWith16ValuesGivesItsOwnAlpha", {0, 1, 2, 3},
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                       {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}},
        FaceColorCase {"QuadrilateralWith8ValuesIsReadAsQuadruples", {0, 1, 0, 1},
                       {1, 2, 3, 4, 5, 6, 7, 8},
                       {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        FaceColorCase {"ValuesAreNotScaled", {0, 1, 2},
                       {255, 128, 0, 300, -1, 0, 0, 0, 0},
                       {{255, 128, 0, 1}, {300, -1, 0, 1}, {0, 0, 0, 1}}},
        FaceColorCase {"PentagonWith5ValuesGivesNone", {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, {}},
        FaceColorCase {"TriangleWith4ValuesGivesNone", {0, 1, 2}, {1, 2, 3, 4}, {}},
        FaceColorCase {"NoCornersGivesNone", {}, {1, 2, 3}, {}},
        FaceColorCase {"NoValuesGivesNone", {0, 1, 2}, {}, {}}),
    [] (const testing::TestParamInfo<FaceColorCase>& theInfo) { return theInfo.param.Name; });

TEST (PLYGGeom_ITSConverter, FaceColoursFollowEachOtherInFaceOrder)
{
    const Contents aContents = Converted (
        Uncoloured (4),
        {Face ({0, 1, 2}, {1, 1, 1, 2, 2, 2, 3, 3, 3}),
         Face ({0, 1, 2}),                                   // gives none, shifts nothing
         Face ({1, 2, 3, 0}, {4, 4, 4, 0, 5, 5, 5, 0, 6, 6, 6, 0, 7, 7, 7, 0})});

    const std::vector<Rgba> aColors {{1, 1, 1, 1}, {2, 2, 2, 1}, {3, 3, 3, 1},
                                     {4, 4, 4, 0}, {5, 5, 5, 0}, {6, 6, 6, 0}, {7, 7, 7, 0}};
    EXPECT_EQ (aContents.Colors, aColors);
    // The indices are the corners' vertex indices, with no offset for colours of earlier faces:
    // the last face keeps 1, 2, 3, 0 although three colours stand before its own.
    EXPECT_EQ (aContents.ColorIndices, (std::vector<int> {0, 1, 2, 0, 1, 2, 1, 2, 3, 0}));
}

// White vertices would show up as (1, 1, 1, 1). Just the three face colours may be there, so the
// two sources are neither mixed nor appended to each other.
TEST (PLYGGeom_ITSConverter, FaceColoursTakePrecedenceOverVertexColours)
{
    const Contents aContents = Converted (
        {ColoredVertex (255, 255, 255), ColoredVertex (255, 255, 255), ColoredVertex (255, 255, 255)},
        {Face ({0, 1, 2}, {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f})});

    EXPECT_EQ (aContents.Colors, (std::vector<Rgba> {{0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 0.5f, 1}}));
}

// The largest index that passes (n - 1) next to the first that reaches past
// the colours (n), which drops them all.
TEST (PLYGGeom_ITSConverter, AnIndexPastTheColoursDropsEveryColour)
{
    // Gives three colours, so indices 0 to 2 have one. The second face in the cases below adds
    // none and only brings its indices.
    const PLYSchema_Face aColouredTriangle = Face ({0, 1, 2}, {1, 1, 1, 2, 2, 2, 3, 3, 3});
    const struct
    {
        const char* Name;
        Vertices Points;
        Faces Polygons;
        // Number of colours expected in the result; 0 stands for all of them dropped.
        std::size_t Colors;
    } aCases[] = {
        {"face colours, largest index 2 of 3", Uncoloured (4), {aColouredTriangle, Face ({2, 1, 0})}, 3},
        {"face colours, index 3 of 3", Uncoloured (4), {aColouredTriangle, Face ({1, 2, 3})}, 0},
        {"face colours, a negative index", Uncoloured (4), {aColouredTriangle, Face ({-1, 2, 0})}, 3},
        {"vertex colours, largest index 1 of 2", {ColoredVertex (1, 2, 3), ColoredVertex (4, 5, 6)},
         {Face ({0, 1})}, 2},
        {"vertex colours, one vertex without", {ColoredVertex (1, 2, 3), Vertex (0, 0, 0), ColoredVertex (4, 5, 6)},
         {Face ({0, 1, 2})}, 0},
    };

    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        PLYSchema_IndexedTriangleSet aSet;
        Fill (aSet, aCase.Points, aCase.Polygons);
        const ModelData_IndexedTriangleSet aResult = PLYGGeom_ITSConverter::Convert (aSet);
        EXPECT_EQ (aResult.NumberOfColors(), aCase.Colors);
        // Colours and indices are kept or dropped together. In the first case two triangles keep
        // three colours and 3 + 3 = 6 indices.
        EXPECT_EQ (aResult.NumberOfColorIndices(), aCase.Colors == 0 ? 0u : aResult.NumberOfCorners());
        // The coordinates are added all the same.
        EXPECT_EQ (aResult.NumberOfPoints(), aCase.Points.size());
        EXPECT_EQ (aResult.NumberOfPolygons(), aCase.Polygons.size());
    }
}

TEST (PLYGGeom_ITSConverter, ConvertingTwiceGivesEqualIndependentResults)
{
    PLYSchema_IndexedTriangleSet aSet;
    // The black vertex counts as coloured, which makes three colours, enough for index 2.
    Fill (aSet, {ColoredVertex (10, 20, 30), ColoredVertex (0, 0, 0), ColoredVertex (255, 0, 9)},
          {Face ({0, 1, 2, 1}), Face ({2, 1, 0})});

    const ModelData_IndexedTriangleSet aFirst = PLYGGeom_ITSConverter::Convert (aSet);
    const ModelData_IndexedTriangleSet aSecond = PLYGGeom_ITSConverter::Convert (aSet);

    // Two conversions must yield separate objects, even though the contents compared below are
    // equal.
    EXPECT_FALSE (aFirst.IsSame (aSecond));
    const Contents aFirstContents = Read (aFirst);
    const Contents aSecondContents = Read (aSecond);
    EXPECT_EQ (aFirstContents.Points, aSecondContents.Points);
    EXPECT_EQ (aFirstContents.Polygons, aSecondContents.Polygons);
    EXPECT_EQ (aFirstContents.Colors, aSecondContents.Colors);
    EXPECT_EQ (aFirstContents.ColorIndices, aSecondContents.ColorIndices);
    // Guards the comparisons above against passing on two empty colour lists.
    EXPECT_EQ (aFirstContents.Colors.size(), 3u);
    // Convert must leave its source as it was, or the second call would have had less to read.
    EXPECT_EQ (aSet.Vertices.size(), 3u);
    EXPECT_EQ (aSet.Faces.size(), 2u);
}

} // namespace
} // namespace internal
} // namespace morvi
