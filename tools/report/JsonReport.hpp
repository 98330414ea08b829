// The report of one file as one JSON object.
#pragma once

#include "tools/read/ReadOutcome.hpp"
#include "tools/report/HeaderUse.hpp"
#include "tools/report/ModelSummary.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>

namespace morviply {

// Each key is written once, in JsonReport.cpp, in the same order whatever
// the file; their meanings are the guide's (docs/morviply.md), whose table
// the tool's test checks against what this writes. The output is the same from
// run to run, so no times: the text report gives those. `theListHeader`
// adds "header" (`theHeader`, null when the header does not parse),
// `theDump` the model's data, as the triangle sets hold them; `thePosition`
// (of the file in the whole list, with a list or a shard) adds "position".
nlohmann::ordered_json JsonReport (const ReadOutcome& theOutcome, const ModelSummary& theSummary, bool theListHeader,
                                   const std::optional<HeaderUse>& theHeader, bool theDump,
                                   std::optional<std::size_t> thePosition);

} // namespace morviply
