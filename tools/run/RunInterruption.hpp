// The end of a run cut short by Ctrl-C: what the run has is printed at
// once, in the order of the files — the reports of the files that are done,
// and for each read still in progress how far it came — and the program
// ends with ExitStatus::Interrupted without waiting for any read (the
// host's open of a file cannot be cancelled, and a conversion is not).
#pragma once

#include "tools/read/ReadInProgress.hpp"
#include "tools/report/FileReport.hpp"
#include "tools/report/RunTotals.hpp"
#include "tools/run/Options.hpp"
#include "tools/run/OrderedQueue.hpp"

#include <cstddef>
#include <functional>

namespace morviply {

class RunInterruption
{
public:
    // Prints the run's summary line, where it has one, from its totals.
    using Summary = std::function<void (const RunTotals& theTotals)>;

    // `theReads` are the reading threads' `theThreads` reads; `theTotals`
    // sum up the files printed before. The progress line must be gone
    // (ProgressBar::Silence).
    [[noreturn]] static void End (OrderedQueue<FileReport>& theReports, ReadInProgress* theReads,
                                  std::size_t theThreads, const Options& theOptions, RunTotals theTotals,
                                  const Summary& theSummary);
};

} // namespace morviply
