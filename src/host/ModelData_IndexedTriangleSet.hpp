// The host's polygon mesh: points, polygons of any vertex count given as
// indices into the points, and optionally colours given per polygon corner
// as indices into a colour array.
#pragma once

#include "host/ModelData_BaseObject.hpp"
#include "host/ModelData_Color.hpp"
#include "host/ModelData_Point.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstddef>
#include <cstdint>

namespace morvi {

class MORVICORE_EXPORT ModelData_IndexedTriangleSet : public ModelData_BaseObject
{
public:
    // An empty set.
    ModelData_IndexedTriangleSet();

    // Appends `thePointCount` points and `theFaceCount` polygons; polygon f
    // has theVertexCounts[f] corners, whose point indices follow each other
    // in theIndices. Indices count from the first point of this call.
    // Polygons are kept exactly as given, also those with fewer than three
    // corners or with indices outside the points. Throws
    // std::invalid_argument for a negative count or a missing array.
    void AddCoordinates (const ModelData_Point* thePoints, int thePointCount,
                         const int* theIndices, const int* theVertexCounts, int theFaceCount);

    // Appends `theColorCount` colours and `theIndexCount` colour indices, one
    // per polygon corner in corner order: corner k takes colour theIndices[k].
    // Indices count from the first colour of this call. Throws
    // std::invalid_argument for a negative count or a missing array.
    void AddColors (const ModelData_Color* theColors, int theColorCount,
                    const int* theIndices, int theIndexCount);

    std::size_t NumberOfPoints() const;
    std::size_t NumberOfPolygons() const;
    std::size_t NumberOfCorners() const;          // sum of the polygons' vertex counts
    std::size_t NumberOfColors() const;
    std::size_t NumberOfColorIndices() const;

    // Read access; every accessor checks its arguments and throws
    // std::out_of_range rather than index with an unchecked value.
    const ModelData_Point& Point (std::size_t theIndex) const;
    int PolygonVertexCount (std::size_t thePolygon) const;
    int PolygonVertexIndex (std::size_t thePolygon, std::size_t theCorner) const;
    const ModelData_Color& Color (std::size_t theIndex) const;
    int ColorIndex (std::size_t theCorner) const;

    // The whole arrays, for bulk access: NumberOfPoints() points,
    // NumberOfPolygons() vertex counts, NumberOfCorners() indices,
    // NumberOfColors() colours, NumberOfColorIndices() colour indices.
    const ModelData_Point* Points() const;
    const int32_t* VertexCounts() const;
    const int32_t* Indices() const;
    const ModelData_Color* Colors() const;
    const int32_t* ColorIndices() const;

    // Polygons with fewer than three corners or a corner outside the points.
    std::size_t NumberOfInvalidPolygons() const;
};

} // namespace morvi
