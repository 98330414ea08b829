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
#include "tools/read/ReadInProgress.hpp"
#include "tools/read/ReadMonitor.hpp"
#include "tools/report/FileReport.hpp"
#include "tools/report/RunTotals.hpp"
#include "tools/run/FileJob.hpp"
#include "tools/run/JobPool.hpp"
#include "tools/run/Options.hpp"
#include "tools/run/OrderedQueue.hpp"
#include "tools/run/PluginLibrary.hpp"
#include "tools/run/ProcessEnd.hpp"
#include "tools/run/RunInterruption.hpp"
#include "tools/run/ThreadCap.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

using namespace morviply;

namespace {

// How long the printing thread waits for the next report before it looks
// for Ctrl-C (which a signal handler cannot wake it for) and redraws the
// progress line.
const std::chrono::milliseconds theWaitInterval (20);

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
    // Reports past the bound wait in a temporary file.
    OrderedQueue<FileReport> aReports (theWaitingReportBytes, [] (FileReport& theReport) { return theReport.Spill(); });
    const std::unique_ptr<ReadInProgress[]> aReads (new ReadInProgress[aThreads]);
    int aStatus = ExitStatus::Read;
    RunTotals aTotals;
    {
        // Ctrl-C: no further file is started, and the run ends at once
        // (RunInterruption).
        const JobPool aPool (
            aThreads, aFiles.size(),
            [&] (std::size_t theFile, std::size_t theThread) {
                aReports.WaitForRoom (theFile);
                ReadMonitor::Settings aThreadSettings = aSettings;
                aThreadSettings.Progress = &aReads[theThread];
                aReads[theThread].Start (theFile, aFiles[theFile]);
                if (aProgress) {
                    aThreadSettings.BytesRead = &aProgress->Start (theThread);
                }
                FileJob::Run (theFactory, theOptions, aFiles[theFile], aThreadSettings, [&] (FileReport theReport) {
                    if (aProgress) {
                        aProgress->Done (theFile, theThread);
                    }
                    const std::size_t aBytes = theReport.Bytes();
                    // A report that comes after Ctrl-C is left to the read's
                    // stop.
                    if (aReports.Put (theFile, std::move (theReport), aBytes)) {
                        aReads[theThread].End();
                    }
                });
            },
            &Interrupt::Requested, [&aReports] (std::size_t theTaken) { aReports.Close (theTaken); },
            ThreadCap::Launch());
        if (!aPool.StartError().empty()) {
            const auto aWarn = [&] {
                std::cerr << "morviply: " << aPool.Threads() << " of " << aThreads << " threads started ("
                          << aPool.StartError() << "): reading " << aPool.Threads() << " files at a time"
                          << std::endl;
            };
            aProgress ? aProgress->Above (aWarn) : aWarn();
        }
        // The loop ends with the last file's report, not with the threads,
        // which release their last models after it.
        std::size_t aPrinted = 0;
        try {
            while (aPrinted < aFiles.size() && !aReports.IsOver()) {
                if (Interrupt::Requested()) {
                    ProgressBar::Silence();
                    RunInterruption::End (aReports, aReads.get(), aThreads, theOptions, aTotals, aFiles.size());
                }
                if (const std::optional<FileReport> aReport = aReports.Next (theWaitInterval)) {
                    const auto aPrint = [&aReport] { aReport->Print (std::cout, std::cerr); };
                    if (aProgress) {
                        aProgress->Above (aPrint);
                    } else {
                        aPrint();
                    }
                    aStatus = std::max (aStatus, aReport->Status);
                    aTotals.Add (aReport->Totals);
                    ++aPrinted;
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
        // The line goes before the summary is printed.
        aProgress.reset();
        if (Interrupt::Requested()) {
            aStatus = ExitStatus::Interrupted;
        }
        if (!theOptions.Json && aFiles.size() > 1) {
            std::cout << aTotals.Line (aFiles.size()) << std::endl;
        }
        // The threads may still be releasing their last models: the program
        // need not wait for that.
        ProcessEnd::AfterLastReport (aStatus);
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
    } catch (const std::bad_alloc&) {
        std::cerr << "morviply: not enough memory to go on after the files reported; read fewer files at a time "
                     "(-j) or give the program more memory"
                  << std::endl;
        return ExitStatus::Error;
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Error;
    }
}
