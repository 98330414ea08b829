// The report of one file as one JSON object.
#pragma once

#include "tools/HeaderUse.hpp"
#include "tools/ModelSummary.hpp"
#include "tools/ReadOutcome.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace morviply {

class JsonReport
{
public:
    // The keys, in this order: "file", "recognized", "read" (null when
    // ReadFile raised or was not called), "cancelled", "error" (null, or
    // "kind", "step", "type" and "message"; for a file that did not open,
    // "step" "open" and "type" null), "warnings" (a list of strings),
    // "parts", "points", "polygons", "corners", "colors",
    // "invalid_polygons", "polygon_sizes" (vertex count to number of
    // polygons), "bbox" ([[min x, y, z], [max x, y, z]], null without
    // points). The output is the same from run to run, so no times: the
    // text report gives those. `theListHeader` adds
    // "header" (`theHeader` {"format", "elements"}, null when the header does not
    // parse), `theDump` "point_data", "polygon_data", "color_data" and
    // "color_indices", as the triangle sets hold them.
    static nlohmann::ordered_json Make (const ReadOutcome& theOutcome, const ModelSummary& theSummary,
                                        bool theListHeader, const std::optional<HeaderUse>& theHeader,
                       bool theDump);
};

} // namespace morviply
