// The figures that the reports give of a model: counts over the triangle
// sets of all its parts, and their bounding box.
#pragma once

#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/ModelData_Model.hpp"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace morviply {

class ModelSummary
{
public:
    struct Box
    {
        std::array<double, 3> Min;
        std::array<double, 3> Max;
    };

    explicit ModelSummary (const morvi::ModelData_Model& theModel);

    std::size_t Parts = 0;
    std::size_t Points = 0;
    std::size_t Polygons = 0;
    std::size_t Corners = 0;
    std::size_t Colors = 0;
    std::size_t InvalidPolygons = 0;

    // Number of polygons by vertex count.
    std::map<int, std::size_t> PolygonSizes;

    // Nothing without points. NaN coordinates are left out.
    std::optional<Box> BoundingBox;

    // The triangle sets of the parts, in the order of the parts.
    std::vector<morvi::ModelData_IndexedTriangleSet> Shapes;
};

} // namespace morviply
