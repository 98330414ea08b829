// The benchmarks of the plug-in against straight-line decoders of the same
// files.
//
//   morviply_bench [Google Benchmark flags] [--grid-dir=DIR]
//       in-process benchmarks, with ratios to the decoders
//   morviply_bench --whole-process[=RUNS] [--grid-dir=DIR]
//       each read in a process of its own: wall time and peak resident size
//
// The grid files are written into a temporary folder (under DIR when given)
// and removed at the end.

#include "bench/GridFiles.hpp"
#include "bench/RatioReporter.hpp"
#include "bench/ReadBenchmarks.hpp"
#include "bench/WholeProcess.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

bool TakeValue (const std::string& theArgument, const std::string& theFlag, std::string& theValue)
{
    if (theArgument.compare (0, theFlag.size(), theFlag) != 0) {
        return false;
    }
    theValue = theArgument.substr (theFlag.size());
    return true;
}

} // namespace

int main (int theArgc, char** theArgv)
{
    using namespace morviply::bench;
    try {
        if (theArgc == 4 && std::string (theArgv[1]) == "--once") {
            return WholeProcess::RunOnce (theArgv[2], theArgv[3]);
        }
        benchmark::Initialize (&theArgc, theArgv);
        std::string aGridDir;
        std::string aRuns;
        bool anIsWholeProcess = false;
        for (int i = 1; i < theArgc; ++i) {
            const std::string anArgument = theArgv[i];
            if (anArgument == "--whole-process") {
                anIsWholeProcess = true;
            } else if (TakeValue (anArgument, "--whole-process=", aRuns)) {
                anIsWholeProcess = true;
            } else if (!TakeValue (anArgument, "--grid-dir=", aGridDir)) {
                std::fprintf (stderr, "morviply_bench: unknown argument %s\n", anArgument.c_str());
                return 2;
            }
        }
        GridFiles aFiles (aGridDir);
        if (anIsWholeProcess) {
            WholeProcess::Report (aFiles, aRuns.empty() ? 5 : std::stoi (aRuns));
            return 0;
        }
        ReadBenchmarks::Register (aFiles);
        RatioReporter aReporter;
        benchmark::RunSpecifiedBenchmarks (&aReporter);
        benchmark::Shutdown();
        return 0;
    } catch (const std::exception& theError) {
        std::fprintf (stderr, "morviply_bench: %s\n", theError.what());
        return 1;
    }
}
