/*
 * Registers three benchmarks per grid case, each built by Add from a kind, a case and an operation
 * on a path. Registration only stores closures; files are generated and operations timed when the
 * library runs them. Limit comes first within each case because RatioReporter needs its time for
 * the ratios of the other two.
 */
#include "bench/ReadBenchmarks.hpp"

#include "bench/GridCase.hpp"
#include "bench/PluginReader.hpp"
#include "bench/StraightDecoder.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace morviply {
namespace bench {

namespace {

using Operation = std::function<void (const std::string&)>;

void SetCounters (benchmark::State& theState, const std::string& thePath, const GridCase& theCase)
{
    const double aBytes = static_cast<double> (GridFiles::FileSize (thePath));
    // The library multiplies this per-iteration amount by the iterations and divides by the
    // elapsed time: 15 MB read in 10 ms show as 1500.
    theState.counters["MB"] = benchmark::Counter (aBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    theState.counters["records"] =
        benchmark::Counter (static_cast<double> (theCase.Records()), benchmark::Counter::kIsIterationInvariantRate);
}

void Add (const std::string& theKind, const GridCase& theCase, GridFiles& theFiles, Operation theOperation)
{
    // theFiles is held by reference and must outlive the benchmark run, not just this call. The
    // case and the operation are copied, as the caller's are gone by then.
    benchmark::RegisterBenchmark ((theKind + "/" + theCase.Name()).c_str(),
                                  [&theFiles, theCase, theOperation] (benchmark::State& theState) {
                                      // Fetched before the timed loop, because the first request
                                      // generates the file.
                                      const std::string& aPath =
                                          theFiles.Path (theCase.Side, theCase.Encoding, theCase.HasNormals);
                                      for (auto _ : theState) {
                                          theOperation (aPath);
                                      }
                                      SetCounters (theState, aPath, theCase);
                                  })
        ->Unit (benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

void ReadBenchmarks::Register (GridFiles& theFiles)
{
    for (const GridCase& aCase : GridCase::All()) {
        Add ("Limit", aCase, theFiles, [] (const std::string& thePath) {
            const FlatMesh aMesh = StraightDecoder::Decode (thePath);
            // Keeps the compiler from dropping the decoding as unused work.
            benchmark::DoNotOptimize (aMesh.Indices.data());
        });
        Add ("ReadFile", aCase, theFiles, [] (const std::string& thePath) { PluginReader().Read (thePath); });
        Add ("ReadFile+Transfer", aCase, theFiles,
             [] (const std::string& thePath) {
                 PluginReader aReader;
                 aReader.Read (thePath);
                 aReader.Transfer();
             });
    }
}

} // namespace bench
} // namespace morviply
