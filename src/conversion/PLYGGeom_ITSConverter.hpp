#pragma once

#include "MorviPLY_Export.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include "host/ModelData_IndexedTriangleSet.hpp"

namespace morvi {
namespace internal {

// Builds the host's triangle set from the records collected from a file.
class PLYGGeom_ITSConverter
{
public:
    // One point per vertex record, in order; one polygon per face record
    // with its own vertex count, never split into triangles; colours from
    // the faces' third lists, or else from the vertices (scaled by 1/255).
    // Colours that do not fit the polygons' corners are dropped without a
    // word. The set is left unchanged, and every call builds a new result.
    MORVIPLY_EXPORT static ModelData_IndexedTriangleSet Convert (const PLYSchema_IndexedTriangleSet& theSet);
};

} // namespace internal
} // namespace morvi
