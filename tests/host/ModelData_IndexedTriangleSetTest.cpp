/*
 * Tests the polygon set that readers fill: points, polygons of any corner count and colours per
 * corner, appended over one or more calls. Each call numbers its indices from its own first point
 * or colour, and the set moves them past what it already holds, so much of the arithmetic below is
 * about those offsets. Bad polygons are stored and counted, whereas bad arguments throw. A call
 * that throws, also for lack of memory, must leave the set as it was.
 */
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace morvi {
namespace {

// Points 0 to 3 are the corners and 4 is the apex. Tests that pass a smaller point count use only
// the front of the array.
const ModelData_Point theSquare[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}};

// A quadrilateral and a triangle over the square's corners and its apex.
ModelData_IndexedTriangleSet QuadAndTriangle()
{
    // Indices of all polygons lie end to end, and the counts divide them: the first 4 belong to
    // the quadrilateral, the next 3 to the triangle.
    const int anIndices[] = {0, 1, 2, 3, 0, 1, 4};
    const int aCounts[] = {4, 3};
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates (theSquare, 5, anIndices, aCounts, 2);
    return aSet;
}

// Reads corner by corner through the accessors rather than from the raw index array, so it also
// tests how the set finds where a polygon starts.
std::vector<int> PolygonIndices (const ModelData_IndexedTriangleSet& theSet, std::size_t thePolygon)
{
    std::vector<int> anIndices;
    for (int c = 0; c < theSet.PolygonVertexCount (thePolygon); ++c) {
        anIndices.push_back (theSet.PolygonVertexIndex (thePolygon, static_cast<std::size_t> (c)));
    }
    return anIndices;
}

TEST (ModelData_IndexedTriangleSetTest, KeepsPolygonsAsGiven)
{
    const ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    EXPECT_EQ (aSet.NumberOfPoints(), 5u);
    EXPECT_EQ (aSet.NumberOfPolygons(), 2u);
    EXPECT_EQ (aSet.NumberOfCorners(), 7u);
    EXPECT_EQ (PolygonIndices (aSet, 0), (std::vector<int> {0, 1, 2, 3}));
    EXPECT_EQ (PolygonIndices (aSet, 1), (std::vector<int> {0, 1, 4}));
    EXPECT_EQ (aSet.Point (4).Z(), 1.0);
    EXPECT_EQ (aSet.Points()[2].Y(), 1.0);
    EXPECT_EQ (aSet.VertexCounts()[0], 4);
    EXPECT_EQ (aSet.Indices()[6], 4);
    EXPECT_EQ (aSet.NumberOfInvalidPolygons(), 0u);
}

// Polygons of changing sizes, many of them and over several calls, each
// found with its own corners.
TEST (ModelData_IndexedTriangleSetTest, FindsEveryPolygonOfManyCalls)
{
    ModelData_IndexedTriangleSet aSet;
    std::vector<std::vector<int>> anExpected;
    for (int aCall = 0; aCall < 3; ++aCall) {
        std::vector<int> anIndices;
        std::vector<int> aCounts;
        // The three calls add 100, 137 and 174 polygons, 411 in all. Corner counts cycle from 0 to
        // 6, so a polygon's start cannot be computed from its number alone.
        for (int f = 0; f < 100 + 37 * aCall; ++f) {
            const int aCount = f % 7;
            aCounts.push_back (aCount);
            std::vector<int> aPolygon;
            for (int c = 0; c < aCount; ++c) {
                anIndices.push_back ((f + c) % 5);
                // Each earlier call added 5 points, so index 3 given in the third call is expected
                // back as 13.
                aPolygon.push_back ((f + c) % 5 + 5 * aCall);
            }
            anExpected.push_back (aPolygon);
        }
        aSet.AddCoordinates (theSquare, 5, anIndices.data(), aCounts.data(), static_cast<int> (aCounts.size()));
    }
    ASSERT_EQ (aSet.NumberOfPolygons(), anExpected.size());
    std::size_t aTooSmall = 0;
    for (std::size_t p = 0; p < anExpected.size(); ++p) {
        EXPECT_EQ (PolygonIndices (aSet, p), anExpected[p]) << "polygon " << p;
        // All indices in this test are in range, so the invalid polygons are exactly those with 0,
        // 1 or 2 corners.
        aTooSmall += anExpected[p].size() < 3 ? 1 : 0;
    }
    EXPECT_EQ (aSet.NumberOfInvalidPolygons(), aTooSmall);
}

TEST (ModelData_IndexedTriangleSetTest, AccessorsRefuseWhatIsNotThere)
{
    const ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    EXPECT_THROW (aSet.Point (5), std::out_of_range);
    EXPECT_THROW (aSet.PolygonVertexCount (2), std::out_of_range);
    EXPECT_THROW (aSet.PolygonVertexIndex (2, 0), std::out_of_range);
    EXPECT_THROW (aSet.PolygonVertexIndex (1, 3), std::out_of_range);
    // No colours were added, so even index 0 is past the end.
    EXPECT_THROW (aSet.Color (0), std::out_of_range);
    EXPECT_THROW (aSet.ColorIndex (0), std::out_of_range);
    // EXPECT_THROW checks only the type, so the exception is caught by hand to compare its text,
    // which names the index asked for and the number of points.
    try {
        aSet.Point (7);
        FAIL() << "no error";
    } catch (const std::out_of_range& anError) {
        EXPECT_STREQ (anError.what(), "ModelData_IndexedTriangleSet::Point: index 7 is past the 5 points");
    }
}

TEST (ModelData_IndexedTriangleSetTest, LaterCallsCountIndicesFromTheirOwnPoints)
{
    ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    // Indices -1 and 3 are outside this call's three points; moving them
    // past the earlier points must not make them valid.
    const int anIndices[] = {0, 1, 2, 2, -1, 3};
    const int aCounts[] = {3, 3};
    // Five points are there already, so 0, 1, 2 are stored as 5, 6, 7. Adding 5 to -1 would give
    // 4, a valid point, so it stays -1; 3 becomes 8, still one past the last of the 8 points.
    aSet.AddCoordinates (theSquare, 3, anIndices, aCounts, 2);
    EXPECT_EQ (aSet.NumberOfPoints(), 8u);
    EXPECT_EQ (PolygonIndices (aSet, 2), (std::vector<int> {5, 6, 7}));
    EXPECT_EQ (PolygonIndices (aSet, 3), (std::vector<int> {7, -1, 8}));
    EXPECT_EQ (aSet.NumberOfInvalidPolygons(), 1u);
}

TEST (ModelData_IndexedTriangleSetTest, CountsPolygonsWithTooFewCornersOrStrayIndices)
{
    // Wide gaps separate the polygons. There are six groups for seven counts, because the third
    // polygon has no corners and takes no indices.
    const int anIndices[] = {0, 1, 2,   0, 1,   3, 2, 1, 0,   0, 4, 1,   -1, 0, 1,   2, 1, 3};
    const int aCounts[] = {3, 2, 0, 4, 3, 3, 3};
    ModelData_IndexedTriangleSet aSet;
    // Only 4 of the 5 points are passed, which makes index 4 a stray one. Invalid polygons are
    // still stored, so all 7 polygons and 18 corners count.
    aSet.AddCoordinates (theSquare, 4, anIndices, aCounts, 7);
    EXPECT_EQ (aSet.NumberOfPolygons(), 7u);
    EXPECT_EQ (aSet.NumberOfCorners(), 18u);
    EXPECT_EQ (aSet.PolygonVertexCount (2), 0);
    // Invalid: 2 corners, 0 corners, index 4 of 4 points, index -1.
    EXPECT_EQ (aSet.NumberOfInvalidPolygons(), 4u);
}

TEST (ModelData_IndexedTriangleSetTest, RefusesNegativeCountsAndMissingArraysAndStaysUnchanged)
{
    const int anIndices[] = {0, 1, 2};
    const int aCounts[] = {3};
    const int aNegative[] = {-3};
    struct Call
    {
        const char* What;
        const ModelData_Point* Points;
        int PointCount;
        const int* Indices;
        const int* Counts;
        int FaceCount;
    };
    // Each row has one thing wrong with it and the rest in order, so the exception can be traced
    // to that argument.
    const Call aCalls[] = {
        {"negative point count", theSquare, -1, anIndices, aCounts, 1},
        {"negative face count", theSquare, 3, anIndices, aCounts, -1},
        {"negative vertex count", theSquare, 3, anIndices, aNegative, 1},
        {"points missing", nullptr, 3, anIndices, aCounts, 1},
        {"counts missing", theSquare, 3, anIndices, nullptr, 1},
        {"indices missing", theSquare, 3, nullptr, aCounts, 1},
    };
    // One set serves all the refused calls, so anything left behind by one of them would show in
    // the totals checked afterwards.
    ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    for (const Call& aCall : aCalls) {
        EXPECT_THROW (aSet.AddCoordinates (aCall.Points, aCall.PointCount, aCall.Indices, aCall.Counts,
                                           aCall.FaceCount),
                      std::invalid_argument)
            << aCall.What;
    }
    EXPECT_THROW (aSet.AddColors (nullptr, 1, anIndices, 1), std::invalid_argument);
    EXPECT_THROW (aSet.AddColors (nullptr, 0, anIndices, -1), std::invalid_argument);
    EXPECT_EQ (aSet.NumberOfPoints(), 5u);
    EXPECT_EQ (aSet.NumberOfPolygons(), 2u);
    EXPECT_EQ (aSet.NumberOfCorners(), 7u);
    EXPECT_EQ (aSet.NumberOfColors(), 0u);

    // Nothing to add needs no arrays.
    aSet.AddCoordinates (nullptr, 0, nullptr, nullptr, 0);
    const int anEmpty[] = {0, 0};
    // Two polygons without corners read no index, so the index array may be null although the face
    // count is 2. Polygons go from 2 to 4 while the corners stay at 7.
    aSet.AddCoordinates (nullptr, 0, nullptr, anEmpty, 2);
    aSet.AddColors (nullptr, 0, nullptr, 0);
    EXPECT_EQ (aSet.NumberOfPolygons(), 4u);
    EXPECT_EQ (aSet.NumberOfCorners(), 7u);
}

TEST (ModelData_IndexedTriangleSetTest, StaysUnchangedWhenMemoryRunsOut)
{
    const int anIndices[] = {0, 1, 2};
    const int aCounts[] = {3};
    // Each of the call's three allocations in turn (points, counts,
    // indices), on a set whose arrays are all full; its block of polygons
    // has room for the new one.
    for (long long aSkip = 0; aSkip < 3; ++aSkip) {
        // A new set for each round, so that every round begins with full arrays and has to
        // allocate again.
        ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
        // Lets aSkip allocations succeed and makes the next one fail: with aSkip at 1, the points
        // get their memory and the counts do not.
        morvi_fail_allocations (aSkip, 1);
        EXPECT_THROW (aSet.AddCoordinates (theSquare, 3, anIndices, aCounts, 1), std::bad_alloc);
        // Switched off at once, so that no failure reaches the checks, the next round's set or a
        // later test.
        morvi_fail_allocations (-1, 0);
        // With aSkip at 1 or 2 the points already had their new memory when the call failed, yet
        // the set must still report the old 5.
        EXPECT_EQ (aSet.NumberOfPoints(), 5u) << "allocation " << aSkip;
        EXPECT_EQ (aSet.NumberOfPolygons(), 2u) << "allocation " << aSkip;
        EXPECT_EQ (aSet.NumberOfCorners(), 7u) << "allocation " << aSkip;
    }
}

TEST (ModelData_IndexedTriangleSetTest, AddsColoursPerCorner)
{
    ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    ModelData_Color aRed;
    // Only the first component is set; the fourth keeps its default, which is checked to be 1
    // below.
    aRed.SetValue (0, 1.0f);
    const ModelData_Color aColors[] = {aRed, ModelData_Color (0.0f, 1.0f, 0.0f, 0.5f)};
    const int aFirst[] = {0, 1, 0, 1};
    aSet.AddColors (aColors, 2, aFirst, 4);
    const int aSecond[] = {1, 0, 1};
    // The first call left 2 colours, so 1, 0, 1 are stored as 3, 2, 3. Equal colours are appended
    // again and not merged, hence 4 colours in the end.
    aSet.AddColors (aColors, 2, aSecond, 3);

    EXPECT_EQ (aSet.NumberOfColors(), 4u);
    EXPECT_EQ (aSet.NumberOfColorIndices(), 7u);
    EXPECT_EQ (aSet.Color (0).Value (0), 1.0f);
    EXPECT_EQ (aSet.Color (0).Value (3), 1.0f);
    EXPECT_EQ (aSet.Colors()[3].Value (3), 0.5f);
    std::vector<int> anIndices (aSet.ColorIndices(), aSet.ColorIndices() + aSet.NumberOfColorIndices());
    EXPECT_EQ (anIndices, (std::vector<int> {0, 1, 0, 1, 3, 2, 3}));
    EXPECT_EQ (aSet.ColorIndex (4), 3);
    EXPECT_THROW (aSet.ColorIndex (7), std::out_of_range);
    // A colour has four components, 0 to 3, so 4 is the first index refused.
    EXPECT_THROW (aRed.SetValue (4, 0.0f), std::out_of_range);
}

// Colours per vertex: the colour indices are the corner indices, and stay
// what they were given as when more corners or colours follow.
TEST (ModelData_IndexedTriangleSetTest, KeepsColoursPerVertexThroughLaterCalls)
{
    ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    const ModelData_Color aColors[] = {ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f), ModelData_Color(),
                                       ModelData_Color(), ModelData_Color(), ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f)};
    // The same list as the corner indices in QuadAndTriangle. However the set stores the two, they
    // have to behave as separate lists from here on.
    const int aPerVertex[] = {0, 1, 2, 3, 0, 1, 4};
    aSet.AddColors (aColors, 5, aPerVertex, 7);
    ASSERT_EQ (aSet.NumberOfColorIndices(), 7u);
    EXPECT_EQ (std::vector<int> (aSet.ColorIndices(), aSet.ColorIndices() + 7),
               std::vector<int> (aPerVertex, aPerVertex + 7));
    EXPECT_EQ (aSet.ColorIndex (6), 4);

    const int aTriangle[] = {0, 1, 2};
    const int aCount[] = {3};
    // Corners grow from 7 to 10 while the colour indices stay at 7, so ColorIndex (7) must throw
    // even though corner 7 now exists.
    aSet.AddCoordinates (theSquare, 3, aTriangle, aCount, 1);
    EXPECT_EQ (aSet.NumberOfCorners(), 10u);
    EXPECT_EQ (aSet.NumberOfColorIndices(), 7u);
    EXPECT_EQ (aSet.ColorIndex (6), 4);
    EXPECT_THROW (aSet.ColorIndex (7), std::out_of_range);

    // Five colours came before, so 0, 1, 2 are stored as 5, 6, 7 behind the seven earlier indices,
    // which keep their values.
    aSet.AddColors (aColors, 3, aTriangle, 3);
    EXPECT_EQ (std::vector<int> (aSet.ColorIndices(), aSet.ColorIndices() + aSet.NumberOfColorIndices()),
               (std::vector<int> {0, 1, 2, 3, 0, 1, 4, 5, 6, 7}));
}

TEST (ModelData_IndexedTriangleSetTest, KeepsColoursPerVertexWhenMemoryRunsOut)
{
    ModelData_IndexedTriangleSet aSet = QuadAndTriangle();
    const ModelData_Color aColors[5];
    const int aPerVertex[] = {0, 1, 2, 3, 0, 1, 4};
    aSet.AddColors (aColors, 5, aPerVertex, 7);
    const int aTriangle[] = {0, 1, 2};
    const int aCount[] = {3};
    // Fails the very first allocation of the call, while the colour indices are still equal to the
    // corner indices.
    morvi_fail_allocations (0, 1);
    EXPECT_THROW (aSet.AddCoordinates (theSquare, 3, aTriangle, aCount, 1), std::bad_alloc);
    morvi_fail_allocations (-1, 0);
    EXPECT_EQ (aSet.NumberOfCorners(), 7u);
    // Corners and colour indices are both checked, because a failed call must not disturb the
    // colours even though it was only adding corners.
    EXPECT_EQ (std::vector<int> (aSet.ColorIndices(), aSet.ColorIndices() + aSet.NumberOfColorIndices()),
               std::vector<int> (aPerVertex, aPerVertex + 7));
}

} // namespace
} // namespace morvi
