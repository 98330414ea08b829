// The cost of one step of progress, as a reader takes it per record: a child
// scope of one unit opened and closed under a root scope, alone and while a
// second thread polls the status as a host's progress bar does.
//
//   morviply_progress_bench [Google Benchmark flags]

#include "host/Base_ProgressScope.hpp"
#include "host/Base_ProgressStatus.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

using morvi::Base_ProgressScope;
using morvi::Base_ProgressStatus;

constexpr int theSteps = 1000000;

void RunSteps (benchmark::State& theState, Base_ProgressStatus& theStatus)
{
    for (auto _ : theState) {
        Base_ProgressScope aRoot (theStatus);
        aRoot.SetRange (0, theSteps);
        for (int i = 0; i < theSteps; ++i) {
            const Base_ProgressScope aStep (aRoot, 1);
            benchmark::DoNotOptimize (&aStep);
        }
    }
    theState.SetItemsProcessed (theState.iterations() * theSteps);
}

void Step (benchmark::State& theState)
{
    Base_ProgressStatus aStatus;
    RunSteps (theState, aStatus);
}

void StepWhilePolled (benchmark::State& theState)
{
    Base_ProgressStatus aStatus;
    std::atomic<bool> aDone {false};
    std::thread aPoller ([&] {
        while (!aDone.load (std::memory_order_relaxed)) {
            benchmark::DoNotOptimize (aStatus.Value());
            benchmark::DoNotOptimize (aStatus.WasCanceled());
        }
    });
    RunSteps (theState, aStatus);
    aDone = true;
    aPoller.join();
}

} // namespace

BENCHMARK (Step)->Unit (benchmark::kMillisecond);
BENCHMARK (StepWhilePolled)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
