// The report of one file as one JSON object.
#pragma once

#include "tools/read/ReadOutcome.hpp"
#include "tools/report/HeaderUse.hpp"
#include "tools/report/ModelSummary.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace morviply {

class JsonReport
{
public:
    // The keys, in this order: "file", "recognized", "read" (null when
    // ReadFile raised or was not called), "cancelled", "error" (null, or
    // "kind", "step", "type" and "message", then the place: "header_line",
    // "header_text", "element", "record", "record_count", "property",
    // "property_name", "property_type", "line", "offset", each null where
    // not known; for a file that did not open, "step" "open", "type" and
    // the place null), "warnings" (a list of strings),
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
