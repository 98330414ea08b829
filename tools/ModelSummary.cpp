/*
 * Adds up the figures of a model over its roots, one triangle set each, and keeps the sets for
 * later use. The bounding box grows point by point and is published only when there was a point.
 */
#include "tools/ModelSummary.hpp"

#include <cmath>
#include <limits>

namespace morviply {

namespace {

void Enclose (ModelSummary::Box& theBox, const morvi::ModelData_Point& thePoint)
{
    const std::array<double, 3> aPoint {thePoint.X(), thePoint.Y(), thePoint.Z()};
    for (std::size_t i = 0; i < 3; ++i) {
        // fmin and fmax pass over NaN.
        theBox.Min[i] = std::fmin (theBox.Min[i], aPoint[i]);
        theBox.Max[i] = std::fmax (theBox.Max[i], aPoint[i]);
    }
}

} // namespace

ModelSummary::ModelSummary (const morvi::ModelData_Model& theModel)
    : Parts (theModel.NumberOfRoots())
{
    const double anInfinity = std::numeric_limits<double>::infinity();
    // The box starts inside out, so that the first point sets both ends: an x of 2 gives min(inf,
    // 2) = 2 and max(-inf, 2) = 2.
    Box aBox {{anInfinity, anInfinity, anInfinity}, {-anInfinity, -anInfinity, -anInfinity}};
    for (std::size_t aPart = 0; aPart < Parts; ++aPart) {
        const morvi::ModelData_IndexedTriangleSet aShape =
            theModel.Root (aPart).Representation().PolyShape();
        Shapes.push_back (aShape);
        Points += aShape.NumberOfPoints();
        Polygons += aShape.NumberOfPolygons();
        Corners += aShape.NumberOfCorners();
        Colors += aShape.NumberOfColors();
        InvalidPolygons += aShape.NumberOfInvalidPolygons();
        for (std::size_t aPolygon = 0; aPolygon < aShape.NumberOfPolygons(); ++aPolygon) {
            // Counts polygons by vertex count: sizes 3, 3 and 4 give 3 -> 2 and 4 -> 1.
            ++PolygonSizes[aShape.VertexCounts()[aPolygon]];
        }
        for (std::size_t aPoint = 0; aPoint < aShape.NumberOfPoints(); ++aPoint) {
            Enclose (aBox, aShape.Points()[aPoint]);
        }
    }
    // Without points the box is still inside out and must not be shown.
    if (Points > 0) {
        BoundingBox = aBox;
    }
}

} // namespace morviply
