#include "tools/run/RunInterruption.hpp"

#include "tools/read/ExitStatus.hpp"
#include "tools/run/FileJob.hpp"
#include "tools/run/ProcessEnd.hpp"

#include <exception>
#include <iostream>
#include <map>
#include <utility>

namespace morviply {

namespace {

// Prints a report; an error that kept it from being made is told, and the
// run's end goes on.
void Print (const FileReport& theReport)
{
    try {
        theReport.Print (std::cout, std::cerr);
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
    }
}

} // namespace

void RunInterruption::End (OrderedQueue<FileReport>& theReports, ReadInProgress* theReads, std::size_t theThreads,
                           const Options& theOptions, RunTotals theTotals, const Summary& theSummary)
{
    auto [aNext, aReports] = theReports.Seal();
    // A read whose report came in before the seal is done; any other that a
    // thread holds is stopped where it stands.
    for (std::size_t i = 0; i < theThreads; ++i) {
        if (std::optional<ReadInProgress::Stopped> aStopped = theReads[i].Stop()) {
            if (aStopped->File >= aNext && aReports.count (aStopped->File) == 0) {
                try {
                    aReports.emplace (aStopped->File,
                                      FileJob::Report (aStopped->Outcome, theOptions, aStopped->Position));
                } catch (const std::exception& anError) {
                    std::cerr << "morviply: " << aStopped->Outcome.File << ": " << anError.what() << std::endl;
                }
            }
        }
    }
    for (const auto& [aNumber, aReport] : aReports) {
        Print (aReport);
        theTotals.Add (aReport.Totals);
    }
    try {
        theSummary (theTotals);
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
    }
    ProcessEnd::Now (ExitStatus::Interrupted);
}

} // namespace morviply
