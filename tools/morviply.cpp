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
#include "tools/run/FileList.hpp"
#include "tools/run/JobPool.hpp"
#include "tools/run/ListReader.hpp"
#include "tools/run/Options.hpp"
#include "tools/run/OrderedQueue.hpp"
#include "tools/run/PluginLibrary.hpp"

#include <algorithm>
#include <atomic>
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

// The files of the command line that the run reads: all, or the shard's;
// nothing when a list gives further files, whose count is known only at its
// end.
std::optional<std::vector<std::string>> KnownFiles (const Options& theOptions)
{
    if (theOptions.FilesFrom) {
        return std::nullopt;
    }
    std::vector<std::string> aFiles;
    for (std::size_t i = 0; i < theOptions.Files.size(); ++i) {
        if (!theOptions.Shard || theOptions.Shard->Takes (i)) {
            aFiles.push_back (theOptions.Files[i]);
        }
    }
    return aFiles;
}

// One file keeps the bar of its read, named after it; several share one
// line for the whole run.
void StartRunProgress (std::optional<RunProgress>& theProgress, bool theShowProgress,
                       const std::optional<std::vector<std::string>>& theKnownFiles, std::size_t theThreads)
{
    if (theShowProgress && !theKnownFiles) {
        theProgress.emplace (theThreads);
    } else if (theShowProgress && theKnownFiles->size() > 1) {
        theProgress.emplace (*theKnownFiles, theThreads);
    }
}

// Prints the reports in the order of the files as they come, until the last
// one; answers the highest exit status met.
int PrintInOrder (OrderedQueue<FileReport>& theReports, std::optional<RunProgress>& theProgress, RunTotals& theTotals)
{
    int aStatus = ExitStatus::Read;
    while (!theReports.IsOver()) {
        if (const std::optional<FileReport> aReport = theReports.Next (ProgressBar::theRedrawInterval)) {
            const auto aPrint = [&aReport] { aReport->Print (std::cout, std::cerr); };
            if (theProgress) {
                theProgress->Above (aPrint);
            } else {
                aPrint();
            }
            aStatus = std::max (aStatus, aReport->Status);
            theTotals.Add (aReport->Totals);
        }
        if (theProgress) {
            theProgress->Show();
        }
    }
    return aStatus;
}

// The end of a run whose reports are printed, `theStatus` the highest they
// gave: a list that could not be read on, and the summary line of a text
// report. Answers the run's exit status.
int EndRun (int theStatus, const Options& theOptions, const FileList& theFiles,
            const std::optional<std::vector<std::string>>& theKnownFiles, const RunTotals& theTotals,
            double theWallSeconds, std::size_t theThreads)
{
    if (Interrupt::Requested()) {
        theStatus = ExitStatus::Interrupted;
    }
    if (!theFiles.Error().empty()) {
        std::cerr << "morviply: " << theFiles.Error() << std::endl;
        theStatus = std::max (theStatus, ExitStatus::Usage);
    }
    // An interrupted list is counted as far as it was read.
    const std::size_t aGiven = theKnownFiles ? theKnownFiles->size() : theFiles.Count();
    if (!theOptions.Json && (aGiven > 1 || theOptions.FilesFrom || theOptions.Shard)) {
        std::cout << (theOptions.Shard ? theOptions.Shard->Name() + ", " : std::string())
                  << theTotals.Line (aGiven, theWallSeconds, theThreads) << std::endl;
    }
    return theStatus;
}

// Reads the files on Options::Jobs threads, each file with a reader of its
// own, and prints each file's report once it and the files before it are
// done, so that the output is that of one file after the other. At most one
// file per thread is being read, with its model, at a time, and the list
// is read no further than the reads have come.
int ReadFiles (const Options& theOptions, morvi::Base_ConverterExportedFactory& theFactory, FileList& theFiles,
               std::atomic<bool>& theIsEnding)
{
    const std::optional<std::vector<std::string>> aKnownFiles = KnownFiles (theOptions);
    const std::size_t aThreads =
        aKnownFiles ? std::min<std::size_t> (theOptions.Jobs, aKnownFiles->size()) : theOptions.Jobs;
    const bool aShowProgress = theOptions.Progress.value_or (ProgressBar::IsTerminal());
    std::optional<RunProgress> aProgress;
    StartRunProgress (aProgress, aShowProgress, aKnownFiles, aThreads);
    const ReadMonitor::Settings aSettings {theOptions.CancelAt, aShowProgress && !aProgress,
                                           theOptions.FailAllocationsIn};
    // Positions are reported where the list is not the command line's alone.
    const bool aReportsPositions = theOptions.FilesFrom || theOptions.Shard;
    OrderedQueue<FileReport> aReports (theWaitingReportBytes);
    // The file each thread took last, set as it takes the next one.
    std::vector<FileList::File> aTaken (std::max<std::size_t> (aThreads, 1));
    int aStatus = ExitStatus::Read;
    RunTotals aTotals;
    const std::chrono::steady_clock::time_point aStart = std::chrono::steady_clock::now();
    {
        // Ctrl-C: the reads in progress are cancelled by their monitors, and
        // no further file is started.
        const JobPool aPool (
            aThreads,
            [&] (std::size_t, std::size_t theThread) {
                std::optional<FileList::File> aFile = theFiles.Next();
                if (aFile) {
                    aTaken[theThread] = std::move (*aFile);
                }
                return aFile.has_value();
            },
            [&] (std::size_t theFile, std::size_t theThread) {
                aReports.WaitForRoom (theFile);
                ReadMonitor::Settings aThreadSettings = aSettings;
                if (aProgress) {
                    aThreadSettings.BytesRead = &aProgress->Start (theThread);
                }
                const FileList::File& aFile = aTaken[theThread];
                FileReport aReport =
                    FileJob::Run (theFactory, theOptions, aFile.Path,
                                  aReportsPositions ? std::optional (aFile.Position) : std::nullopt, aThreadSettings);
                if (aProgress) {
                    aProgress->Done (theFile, theThread);
                }
                const std::size_t aBytes = aReport.Bytes();
                aReports.Put (theFile, std::move (aReport), aBytes);
            },
            &Interrupt::Requested, [&aReports] (std::size_t theTaken) { aReports.Close (theTaken); });
        try {
            aStatus = PrintInOrder (aReports, aProgress, aTotals);
        } catch (...) {
            // The error ends the run: the jobs in progress end, no thread
            // takes another, and none waits on the list.
            theIsEnding = true;
            aReports.Abandon();
            throw;
        }
    }
    // The line goes before the summary is printed.
    aProgress.reset();
    const std::chrono::duration<double> aWall = std::chrono::steady_clock::now() - aStart;
    return EndRun (aStatus, theOptions, theFiles, aKnownFiles, aTotals, aWall.count(), aThreads);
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

    // A list that does not open is a usage error, before any file is read.
    std::atomic<bool> anIsEnding {false};
    std::unique_ptr<ListReader> aList;
    try {
        if (anOptions.FilesFrom) {
            aList = std::make_unique<ListReader> (*anOptions.FilesFrom, anOptions.Null ? '\0' : '\n',
                                                  [&anIsEnding] { return anIsEnding || Interrupt::Requested(); });
        }
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Usage;
    }
    FileList aFiles (anOptions.Files, std::move (aList), anOptions.Shard);

    try {
        return ReadFiles (anOptions, *aFactory, aFiles, anIsEnding);
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Error;
    }
}
