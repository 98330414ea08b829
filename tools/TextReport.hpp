// The report of one file as a few readable lines.
#pragma once

#include "tools/ModelSummary.hpp"
#include "tools/ReadOutcome.hpp"

#include <ostream>

namespace morviply {

class TextReport
{
public:
    // The model's figures go to `theOut`; a failure goes to `theErrors` as
    // one line naming the file. A file that was not recognised or did not
    // open gets that line alone. `theDump` adds the model's data.
    static void Write (std::ostream& theOut, std::ostream& theErrors, const ReadOutcome& theOutcome,
                       const ModelSummary& theSummary, bool theDump);
};

} // namespace morviply
