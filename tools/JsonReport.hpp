// The report of one file as one JSON object.
#pragma once

#include "tools/ModelSummary.hpp"
#include "tools/ReadOutcome.hpp"

#include <nlohmann/json.hpp>

namespace morviply {

class JsonReport
{
public:
    // The keys, in this order: "file", "recognized", "read" (null when
    // ReadFile raised or was not called), "error" (null, or "type" and
    // "message"), "parts", "points", "polygons", "corners", "colors",
    // "invalid_polygons", "polygon_sizes" (vertex count to number of
    // polygons), "bbox" ([[min x, y, z], [max x, y, z]], null without
    // points). `theDump` adds "point_data", "polygon_data", "color_data" and
    // "color_indices", as the triangle sets hold them.
    static nlohmann::ordered_json Make (const ReadOutcome& theOutcome, const ModelSummary& theSummary,
                                        bool theDump);
};

} // namespace morviply
