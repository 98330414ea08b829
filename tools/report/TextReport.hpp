// The report of one file as a few readable lines.
#pragma once

#include "tools/read/ReadOutcome.hpp"
#include "tools/report/HeaderUse.hpp"
#include "tools/report/ModelSummary.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace morviply {

class TextReport
{
public:
    // The model's figures and the warnings go to `theOut`; a failure goes to
    // `theErrors` as one line naming the file and the error's kind. A file
    // that was not recognised or did not open gets that line alone.
    // `theHeader` adds the header's listing, `theDump` the model's data.
    static void Write (std::ostream& theOut, std::ostream& theErrors, const ReadOutcome& theOutcome,
                       const ModelSummary& theSummary, const std::optional<HeaderUse>& theHeader, bool theDump);

    // Time as the reports give it: "0.125 ms", "2.50 s".
    static std::string Duration (double theSeconds);
};

} // namespace morviply
