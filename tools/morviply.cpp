// morviply: reads PLY files through the MorviPLY plug-in, loaded at run time
// exactly as a host application loads it, several at a time, and reports the
// model each file gives, in the order of the files. The exit statuses are
// listed in read/ExitStatus.hpp.

#include "tools/console/ConsoleOutput.hpp"
#include "tools/console/Interrupt.hpp"
#include "tools/console/ProgressBar.hpp"
#include "tools/console/RunProgress.hpp"
#include "tools/console/WideCommandLine.hpp"
#include "tools/read/ExitStatus.hpp"
#include "tools/read/ReadMonitor.hpp"
#include "tools/report/FileReport.hpp"
#include "tools/report/RunTotals.hpp"
#include "tools/run/FileJob.hpp"
#include "tools/run/JobPool.hpp"
#include "tools/run/Options.hpp"
#include "tools/run/OrderedQueue.hpp"
#include "tools/run/PluginLibrary.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace morviply;

namespace {

// The reports that may wait for an earlier file's: text, but as large as
// the model with --dump. Past it, no further read starts until the earlier
// file is done.
const std::size_t theWaitingReportBytes = std::size_t (64) << 20;

// Reads the files on Options::Jobs threads, each file with a reader of its
// own, and prints each file's report once it and the files before it are
// done, so that the output is that of one file after the other. At most one
// file per thread is being read, with its model, at a time.
int ReadFiles (const Options& theOptions, morvi::Base_ConverterExportedFactory& theFactory)
{
    const std::vector<std::string>& aFiles = theOptions.Files;
    const std::size_t aThreads = std::min<std::size_t> (theOptions.Jobs, aFiles.size());
    const bool aShowProgress = theOptions.Progress.value_or (ProgressBar::IsTerminal());
    // One file keeps the bar of its read, named after it; several share one
    // line for the whole run.
    std::optional<RunProgress> aProgress;
    if (aShowProgress && aFiles.size() > 1) {
        aProgress.emplace (aFiles, aThreads);
    }
    const ReadMonitor::Settings aSettings {theOptions.CancelAt, aShowProgress && !aProgress,
                                           theOptions.FailAllocationsIn};
    OrderedQueue<FileReport> aReports (theWaitingReportBytes);
    int aStatus = ExitStatus::Read;
    RunTotals aTotals;
    {
        // Ctrl-C: the reads in progress are cancelled by their monitors, and
        // no further file is started.
        const JobPool aPool (
            aThreads, aFiles.size(),
            [&] (std::size_t theFile, std::size_t theThread) {
                aReports.WaitForRoom (theFile);
                ReadMonitor::Settings aThreadSettings = aSettings;
                if (aProgress) {
                    aThreadSettings.BytesRead = &aProgress->Start (theThread);
                }
                FileReport aReport = FileJob::Run (theFactory, theOptions, aFiles[theFile], aThreadSettings);
                if (aProgress) {
                    aProgress->Done (theFile, theThread);
                }
                const std::size_t aBytes = aReport.Bytes();
                aReports.Put (theFile, std::move (aReport), aBytes);
            },
            &Interrupt::Requested, [&aReports] (std::size_t theTaken) { aReports.Close (theTaken); });
        try {
            while (!aReports.IsOver()) {
                // Waits for the next report no longer than the progress line may stay undrawn.
                if (const std::optional<FileReport> aReport = aReports.Next (ProgressBar::theRedrawInterval)) {
                    const auto aPrint = [&aReport] { aReport->Print (std::cout, std::cerr); };
                    if (aProgress) {
                        aProgress->Above (aPrint);
                    } else {
                        aPrint();
                    }
                    aStatus = std::max (aStatus, aReport->Status);
                    aTotals.Add (aReport->Totals);
                }
                if (aProgress) {
                    aProgress->Show();
                }
            }
        } catch (...) {
            // The error ends the run: the jobs in progress end, and no thread
            // takes another.
            aReports.Abandon();
            throw;
        }
    }
    // The line goes before the summary is printed.
    aProgress.reset();
    if (Interrupt::Requested()) {
        aStatus = ExitStatus::Interrupted;
    }
    if (!theOptions.Json && aFiles.size() > 1) {
        std::cout << aTotals.Line (aFiles.size()) << std::endl;
    }
    return aStatus;
}

} // namespace

int main (int theArgc, char** theArgv)
{
#if defined(_WIN32)
    // UTF-8 arguments made from the UTF-16 command line; UTF-8 output shown
    // on a console as what it says.
    const ConsoleOutput aConsole;
    WideCommandLine aCommandLine;
    theArgc = aCommandLine.Count();
    theArgv = aCommandLine.Arguments();
#endif
    Options anOptions;
    if (const std::optional<int> anExit = Options::Parse (theArgc, theArgv, anOptions)) {
        return *anExit;
    }
    Interrupt::Install();

    // The factory is the plug-in's: declared after the library, it goes first.
    std::optional<PluginLibrary> aLibrary;
    std::unique_ptr<morvi::Base_ConverterExportedFactory> aFactory;
    try {
        aLibrary.emplace (anOptions.Plugin.empty() ? PluginLibrary::BesideProgram() : anOptions.Plugin);
        aFactory = aLibrary->CreateFactory();
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Usage;
    }

    try {
        return ReadFiles (anOptions, *aFactory);
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Error;
    }
}
