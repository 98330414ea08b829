/*
 * Measures ways of reading a file by starting this same program again with --once and watching it
 * from outside. Report asks Measure for three operations on each chosen file, and Measure calls
 * RunChild theRuns times for each. In the child, main hands over to RunOnce, which prints resident
 * sizes that RunChild collects through a pipe. What RunOnce prints and what RunChild parses must
 * therefore stay in step.
 */
#include "bench/WholeProcess.hpp"

#include "bench/GridCase.hpp"
#include "bench/PluginReader.hpp"
#include "bench/StraightDecoder.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace morviply {
namespace bench {

namespace {

// Resident size now, in kB.
long ResidentKilobytes()
{
    // The first two fields are total and resident size in pages. With 4096-byte pages each counts
    // 4 kB, so 25000 resident pages give 100000. An unreadable file gives 0.
    std::ifstream aStatm ("/proc/self/statm");
    long aTotal = 0;
    long aResident = 0;
    aStatm >> aTotal >> aResident;
    return aResident * (::sysconf (_SC_PAGESIZE) / 1024);
}

struct ChildRun
{
    double Seconds;
    long PeakKilobytes;           // ru_maxrss
    long BaseKilobytes;           // before the read
    long AfterReadKilobytes;      // after ReadFile, before Transfer
};

ChildRun RunChild (const std::string& theOperation, const std::string& thePath)
{
    int aPipe[2];
    if (::pipe (aPipe) != 0) {
        throw std::runtime_error ("cannot make a pipe");
    }
    posix_spawn_file_actions_t anActions;
    posix_spawn_file_actions_init (&anActions);
    posix_spawn_file_actions_adddup2 (&anActions, aPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose (&anActions, aPipe[0]);
    std::string aSelf = "/proc/self/exe";
    std::string anOnce = "--once";
    // main takes exactly this form: four arguments, the program's own path first. The strings must
    // outlive the posix_spawn call, and the null ends the list.
    std::vector<char*> anArguments = {aSelf.data(), anOnce.data(), const_cast<char*> (theOperation.c_str()),
                                      const_cast<char*> (thePath.c_str()), nullptr};

    const auto aStart = std::chrono::steady_clock::now();
    pid_t aChild = 0;
    const int aSpawned = ::posix_spawn (&aChild, aSelf.c_str(), &anActions, nullptr, anArguments.data(), environ);
    posix_spawn_file_actions_destroy (&anActions);
    ::close (aPipe[1]);
    if (aSpawned != 0) {
        ::close (aPipe[0]);
        throw std::runtime_error ("cannot start a child");
    }
    std::string anOutput;
    char aBuffer[256];
    // End of file comes only once the last write end is closed, so the parent must close its own
    // before this loop or wait forever. Reading before wait4 also keeps a child from blocking on a
    // full pipe.
    for (ssize_t aRead; (aRead = ::read (aPipe[0], aBuffer, sizeof aBuffer)) > 0;) {
        anOutput.append (aBuffer, static_cast<std::size_t> (aRead));
    }
    ::close (aPipe[0]);
    int aStatus = 0;
    struct rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    const auto anEnd = std::chrono::steady_clock::now();
    // A child killed by a signal counts as failed, as does a non-zero status, such as the 1 that
    // main answers for an exception.
    if (!WIFEXITED (aStatus) || WEXITSTATUS (aStatus) != 0) {
        throw std::runtime_error (theOperation + " failed on " + thePath);
    }
    ChildRun aRun {std::chrono::duration<double> (anEnd - aStart).count(), aUsage.ru_maxrss, 0, 0};
    // The limit operation prints a third number, which stays unread here.
    std::istringstream (anOutput) >> aRun.BaseKilobytes >> aRun.AfterReadKilobytes;
    return aRun;
}

template <class T>
T Median (std::vector<T> theValues)
{
    // An even count gives the upper of the two middle values: four runs take index 2. There must
    // be at least one value.
    std::sort (theValues.begin(), theValues.end());
    return theValues[theValues.size() / 2];
}

struct Figures
{
    double Seconds;
    double PeakMegabytes;
    double BaseMegabytes;
    double AfterReadMegabytes;
};

Figures Measure (const std::string& theOperation, const std::string& thePath, int theRuns)
{
    std::vector<double> aSeconds;
    std::vector<long> aPeaks;
    std::vector<long> aBases;
    std::vector<long> anAfterReads;
    for (int i = 0; i < theRuns; ++i) {
        const ChildRun aRun = RunChild (theOperation, thePath);
        aSeconds.push_back (aRun.Seconds);
        aPeaks.push_back (aRun.PeakKilobytes);
        aBases.push_back (aRun.BaseKilobytes);
        anAfterReads.push_back (aRun.AfterReadKilobytes);
    }
    // Turns kB of 1024 bytes into MB of a million bytes: 100000 kB become 102.4 MB. Each median is
    // taken by itself, so the four figures may come from different runs.
    return {Median (aSeconds), Median (aPeaks) / 1e3 * 1.024, Median (aBases) / 1e3 * 1.024,
            Median (anAfterReads) / 1e3 * 1.024};
}

} // namespace

void WholeProcess::Report (GridFiles& theFiles, int theRuns)
{
    std::printf ("Whole process, median of %d runs; peak = the child's peak resident size:\n", theRuns);
    std::printf ("| file | MB | decoder s | ReadFile s | × | ReadFile + Transfer s | × | decoder peak / file "
                 "| ReadFile + Transfer peak MB | peak / file | resident after ReadFile MB |\n"
                 "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const GridCase& aCase : GridCase::All()) {
        if (aCase.Side != 1000 || aCase.HasNormals) {
            continue;
        }
        const std::string& aPath = theFiles.Path (aCase.Side, aCase.Encoding, aCase.HasNormals);
        const double aFileMegabytes = static_cast<double> (GridFiles::FileSize (aPath)) / 1e6;
        const Figures aLimit = Measure ("limit", aPath, theRuns);
        const Figures aRead = Measure ("read", aPath, theRuns);
        const Figures aTransfer = Measure ("transfer", aPath, theRuns);
        // The resident size after ReadFile comes from the transfer runs, which note it before
        // Transfer starts.
        std::printf ("| %s | %.1f | %.3f | %.3f | %.2f | %.3f | %.2f | %.2f | %.0f | %.2f | %.0f |\n",
                     aCase.Name().c_str(), aFileMegabytes, aLimit.Seconds, aRead.Seconds,
                     aRead.Seconds / aLimit.Seconds, aTransfer.Seconds, aTransfer.Seconds / aLimit.Seconds,
                     aLimit.PeakMegabytes / aFileMegabytes, aTransfer.PeakMegabytes,
                     aTransfer.PeakMegabytes / aFileMegabytes, aTransfer.AfterReadMegabytes);
        std::fflush (stdout);
    }
}

int WholeProcess::RunOnce (const std::string& theOperation, const std::string& thePath)
{
    const long aBase = ResidentKilobytes();
    if (theOperation == "limit") {
        const FlatMesh aMesh = StraightDecoder::Decode (thePath);
        // aMesh is still alive when the second size is taken, so its arrays are counted.
        std::printf ("%ld %ld %zu\n", aBase, ResidentKilobytes(), aMesh.Indices.size());
        return 0;
    }
    PluginReader aReader;
    aReader.Read (thePath);
    const long anAfterRead = ResidentKilobytes();
    if (theOperation == "transfer") {
        aReader.Transfer();
    }
    std::printf ("%ld %ld\n", aBase, anAfterRead);
    return 0;
}

} // namespace bench
} // namespace morviply
