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
#include "tools/run/FileList.hpp"
#include "tools/run/JobPool.hpp"
#include "tools/run/ListReader.hpp"
#include "tools/run/Options.hpp"
#include "tools/run/OrderedQueue.hpp"
#include "tools/run/PluginLibrary.hpp"
#include "tools/run/ProcessEnd.hpp"
#include "tools/run/RunInterruption.hpp"
#include "tools/run/ThreadCap.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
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
// the model with --dump. Past it, reports wait in a temporary file.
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

// The run's last line in a text report, where it has one: the totals of the
// files read, headed by the shard.
class RunSummary
{
public:
    RunSummary (const Options& theOptions, const FileList& theFiles,
                const std::optional<std::vector<std::string>>& theKnownFiles, std::size_t theThreads)
        : myOptions (theOptions), myFiles (theFiles), myKnownFiles (theKnownFiles), myThreads (theThreads),
          myStart (std::chrono::steady_clock::now())
    {
    }

    void operator() (const RunTotals& theTotals) const
    {
        // An interrupted list is counted as far as it was read.
        const std::size_t aGiven = myKnownFiles ? myKnownFiles->size() : myFiles.Count();
        if (!myOptions.Json && (aGiven > 1 || myOptions.FilesFrom || myOptions.Shard)) {
            const std::chrono::duration<double> aWall = std::chrono::steady_clock::now() - myStart;
            std::cout << (myOptions.Shard ? myOptions.Shard->Name() + ", " : std::string())
                      << theTotals.Line (aGiven, aWall.count(), myThreads) << std::endl;
        }
    }

private:
    const Options& myOptions;
    const FileList& myFiles;
    const std::optional<std::vector<std::string>>& myKnownFiles;
    const std::size_t myThreads;
    const std::chrono::steady_clock::time_point myStart;
};

// Prints the reports in the order of the files as they come, until the last
// one (the `theCount`th, where the count is known: the threads may still be
// releasing their last models then); answers the highest exit status met.
// Ctrl-C ends the run from here through `theInterrupt`, which does not return.
int PrintInOrder (OrderedQueue<FileReport>& theReports, std::optional<RunProgress>& theProgress, RunTotals& theTotals,
                  std::optional<std::size_t> theCount, const std::function<void()>& theInterrupt)
{
    int aStatus = ExitStatus::Read;
    std::size_t aPrinted = 0;
    while ((!theCount || aPrinted < *theCount) && !theReports.IsOver()) {
        if (Interrupt::Requested()) {
            ProgressBar::Silence();
            theInterrupt();
        }
        if (const std::optional<FileReport> aReport = theReports.Next (theWaitInterval)) {
            const auto aPrint = [&aReport] { aReport->Print (std::cout, std::cerr); };
            if (theProgress) {
                theProgress->Above (aPrint);
            } else {
                aPrint();
            }
            aStatus = std::max (aStatus, aReport->Status);
            theTotals.Add (aReport->Totals);
            ++aPrinted;
        }
        if (theProgress) {
            theProgress->Show();
        }
    }
    return aStatus;
}

// Says once that fewer threads started than were asked for.
void WarnOfThreads (const JobPool& thePool, std::size_t theAsked, std::optional<RunProgress>& theProgress)
{
    if (thePool.StartError().empty()) {
        return;
    }
    const auto aWarn = [&] {
        std::cerr << "morviply: " << thePool.Threads() << " of " << theAsked << " threads started ("
                  << thePool.StartError() << "): reading " << thePool.Threads() << " files at a time" << std::endl;
    };
    theProgress ? theProgress->Above (aWarn) : aWarn();
}

// The end of a run whose reports are printed, `theStatus` the highest they
// gave: a list that could not be read on, and the summary line. Answers the
// run's exit status.
int EndRun (int theStatus, const FileList& theFiles, const RunSummary& theSummary, const RunTotals& theTotals)
{
    if (Interrupt::Requested()) {
        theStatus = ExitStatus::Interrupted;
    }
    if (!theFiles.Error().empty()) {
        std::cerr << "morviply: " << theFiles.Error() << std::endl;
        theStatus = std::max (theStatus, ExitStatus::Usage);
    }
    theSummary (theTotals);
    return theStatus;
}

// The jobs of a run: each thread takes the next file of the list and reads
// it, and hands its report to the queue that prints the reports in order.
class RunJobs
{
public:
    RunJobs (const Options& theOptions, morvi::Base_ConverterExportedFactory& theFactory, FileList& theFiles,
             std::size_t theThreads, const ReadMonitor::Settings& theSettings,
             std::optional<RunProgress>& theProgress, OrderedQueue<FileReport>& theReports)
        : myOptions (theOptions), myFactory (theFactory), myFiles (theFiles), mySettings (theSettings),
          myProgress (theProgress), myReports (theReports), myTaken (theThreads),
          myReads (new ReadInProgress[theThreads])
    {
    }

    // The pool's source: thread `theThread` takes the next file, if any.
    bool Take (std::size_t theThread)
    {
        std::optional<FileList::File> aFile = myFiles.Next();
        if (aFile) {
            myTaken[theThread] = std::move (*aFile);
        }
        return aFile.has_value();
    }

    // Reads the file that thread `theThread` took, the run's `theFile`th.
    void Read (std::size_t theFile, std::size_t theThread)
    {
        myReports.WaitForRoom (theFile);
        const FileList::File& aFile = myTaken[theThread];
        // Positions are reported where the list is not the command line's alone.
        const std::optional<std::size_t> aPosition =
            myOptions.FilesFrom || myOptions.Shard ? std::optional (aFile.Position) : std::nullopt;
        ReadMonitor::Settings aSettings = mySettings;
        aSettings.Progress = &myReads[theThread];
        myReads[theThread].Start (theFile, aFile.Path, aPosition);
        if (myProgress) {
            aSettings.BytesRead = &myProgress->Start (theThread);
        }
        FileJob::Run (myFactory, myOptions, aFile.Path, aPosition, aSettings, [&] (FileReport theReport) {
            if (myProgress) {
                myProgress->Done (theFile, theThread);
            }
            const std::size_t aBytes = theReport.Bytes();
            // A report that comes after Ctrl-C is left to the read's stop.
            if (myReports.Put (theFile, std::move (theReport), aBytes)) {
                myReads[theThread].End();
            }
        });
    }

    // The reads of the threads, as Ctrl-C finds them.
    ReadInProgress* Reads() const { return myReads.get(); }

private:
    const Options& myOptions;
    morvi::Base_ConverterExportedFactory& myFactory;
    FileList& myFiles;
    const ReadMonitor::Settings mySettings;
    std::optional<RunProgress>& myProgress;
    OrderedQueue<FileReport>& myReports;
    // The file each thread took last, set as it takes the next one.
    std::vector<FileList::File> myTaken;
    const std::unique_ptr<ReadInProgress[]> myReads;
};

// Reads the files on Options::Jobs threads, each file with a reader of its
// own, and prints each file's report once it and the files before it are
// done, so that the output is that of one file after the other. At most one
// file per thread is being read, with its model, at a time, and the list
// is read no further than the reads have come.
int ReadFiles (const Options& theOptions, morvi::Base_ConverterExportedFactory& theFactory, FileList& theFiles,
               std::atomic<bool>& theIsEnding)
{
    const std::optional<std::vector<std::string>> aKnownFiles = KnownFiles (theOptions);
    const std::size_t aThreads = std::max<std::size_t> (
        aKnownFiles ? std::min<std::size_t> (theOptions.Jobs, aKnownFiles->size()) : theOptions.Jobs, 1);
    const bool aShowProgress = theOptions.Progress.value_or (ProgressBar::IsTerminal());
    std::optional<RunProgress> aProgress;
    StartRunProgress (aProgress, aShowProgress, aKnownFiles, aThreads);
    const ReadMonitor::Settings aSettings {theOptions.CancelAt, aShowProgress && !aProgress,
                                           theOptions.FailAllocationsIn};
    // Reports past the bound wait in a temporary file.
    OrderedQueue<FileReport> aReports (theWaitingReportBytes, [] (FileReport& theReport) { return theReport.Spill(); });
    RunJobs aJobs (theOptions, theFactory, theFiles, aThreads, aSettings, aProgress, aReports);
    RunTotals aTotals;
    const RunSummary aSummary (theOptions, theFiles, aKnownFiles, aThreads);
    // Ctrl-C: no further file is started, and the run ends at once
    // (RunInterruption).
    const JobPool aPool (
        aThreads, [&aJobs] (std::size_t, std::size_t theThread) { return aJobs.Take (theThread); },
        [&aJobs] (std::size_t theFile, std::size_t theThread) { aJobs.Read (theFile, theThread); },
        &Interrupt::Requested, [&aReports] (std::size_t theTaken) { aReports.Close (theTaken); },
        ThreadCap::Launch());
    WarnOfThreads (aPool, aThreads, aProgress);
    int aStatus = ExitStatus::Read;
    try {
        aStatus = PrintInOrder (aReports, aProgress, aTotals,
                                aKnownFiles ? std::optional (aKnownFiles->size()) : std::nullopt, [&] {
                                    RunInterruption::End (aReports, aJobs.Reads(), aThreads, theOptions, aTotals,
                                                          aSummary);
                                });
    } catch (...) {
        // The error ends the run: the jobs in progress end, no thread
        // takes another, and none waits on the list.
        theIsEnding = true;
        aReports.Abandon();
        throw;
    }
    // The line goes before the summary is printed.
    aProgress.reset();
    aStatus = EndRun (aStatus, theFiles, aSummary, aTotals);
    // The threads may still be releasing their last models: the program
    // need not wait for that.
    ProcessEnd::AfterLastReport (aStatus);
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
