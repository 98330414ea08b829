#include "tools/report/ModelSummary.hpp"

#include <cstdint>
#include <limits>

namespace morviply {

namespace {

// The smallest and largest coordinates of the points; NaN compares false
// and is left out. A coordinate that equals the bound (0 and -0) leaves it
// as it is, as fmin and fmax would.
void Enclose (ModelSummary::Box& theBox, const morvi::ModelData_Point* thePoints, std::size_t theCount)
{
    std::array<double, 3> aMin = theBox.Min;
    std::array<double, 3> aMax = theBox.Max;
    for (std::size_t p = 0; p < theCount; ++p) {
        const std::array<double, 3> aPoint {thePoints[p].X(), thePoints[p].Y(), thePoints[p].Z()};
        for (std::size_t i = 0; i < 3; ++i) {
            aMin[i] = aPoint[i] < aMin[i] ? aPoint[i] : aMin[i];
            aMax[i] = aPoint[i] > aMax[i] ? aPoint[i] : aMax[i];
        }
    }
    theBox.Min = aMin;
    theBox.Max = aMax;
}

// Polygons come in long runs of one size (a mesh of triangles is one run):
// one map update per run, not per polygon.
void CountSizes (std::map<int, std::size_t>& theSizes, const int32_t* theCounts, std::size_t theCount)
{
    for (std::size_t aFirst = 0; aFirst < theCount;) {
        const int32_t aSize = theCounts[aFirst];
        std::size_t anEnd = aFirst + 1;
        while (anEnd < theCount && theCounts[anEnd] == aSize) {
            ++anEnd;
        }
        theSizes[aSize] += anEnd - aFirst;
        aFirst = anEnd;
    }
}

} // namespace

ModelSummary::ModelSummary (const morvi::ModelData_Model& theModel)
    : Parts (theModel.NumberOfRoots())
{
    const double anInfinity = std::numeric_limits<double>::infinity();
    Box aBox {{anInfinity, anInfinity, anInfinity}, {-anInfinity, -anInfinity, -anInfinity}};
    for (std::size_t aPart = 0; aPart < Parts; ++aPart) {
        const morvi::ModelData_IndexedTriangleSet aShape =
            theModel.Root (aPart).Representation().PolyShape();
        Shapes.push_back (aShape);
        // Each count and array once: every call crosses into the host
        // library.
        const std::size_t aPoints = aShape.NumberOfPoints();
        const std::size_t aPolygons = aShape.NumberOfPolygons();
        Points += aPoints;
        Polygons += aPolygons;
        Corners += aShape.NumberOfCorners();
        Colors += aShape.NumberOfColors();
        InvalidPolygons += aShape.NumberOfInvalidPolygons();
        CountSizes (PolygonSizes, aShape.VertexCounts(), aPolygons);
        Enclose (aBox, aShape.Points(), aPoints);
    }
    if (Points > 0) {
        BoundingBox = aBox;
    }
}

} // namespace morviply
