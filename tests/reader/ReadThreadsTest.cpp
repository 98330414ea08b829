// Reads as a host with threads runs them: the read on a worker thread while
// the host's thread shows its progress and cancels it, and two readers on
// two threads at once. The ThreadSanitizer build runs these to find data
// races; elsewhere they check the results.

#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace morvi {
namespace test {
namespace {

const int theVertexCount = 20000;

std::string AsciiVertices()
{
    std::string aText = "ply\nformat ascii 1.0\nelement vertex " + std::to_string (theVertexCount)
                        + "\nproperty float x\nproperty float y\nproperty float z\nend_header\n";
    for (int i = 0; i < theVertexCount; ++i) {
        aText += std::to_string (i) + " 0 0\n";
    }
    return aText;
}

void WaitForCancellation (double theValue, void* theStatus)
{
    const Base_ProgressStatus& aStatus = *static_cast<const Base_ProgressStatus*> (theStatus);
    const auto aLimit = std::chrono::steady_clock::now() + std::chrono::seconds (10);
    while (theValue > 7.0 && !aStatus.WasCanceled() && std::chrono::steady_clock::now() < aLimit) {
        std::this_thread::yield();
    }
}

TEST (ReadThreads, AnotherThreadPollsTheProgressAndCancels)
{
    const TempFile aFile (AsciiVertices());
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    Base_ProgressStatus aStatus = aReader->ProgressStatus();
    // Once in the body the read waits for the cancellation, so that it
    // cannot end before the polling thread has seen it there, however the
    // threads are scheduled. The flag is read relaxed and orders nothing:
    // the value stays unsynchronised between the threads.
    aStatus.SetObserver (&WaitForCancellation, &aStatus);

    std::atomic<bool> aFinished {false};
    ReadOutcome anOutcome;
    std::thread aWorker ([&] {
        anOutcome = ReadOutcome::Of (*aReader, aFile.Path());
        aFinished.store (true, std::memory_order_release);
    });

    // The header and the driver table are worth the first 7 points: past
    // them the body is being read.
    std::vector<double> aPolled;
    while (!aFinished.load (std::memory_order_acquire)) {
        const double aValue = aStatus.Value();
        if (aPolled.empty() || aValue != aPolled.back()) {
            aPolled.push_back (aValue);
        }
        if (aValue > 7.0) {
            aStatus.Cancel();
        }
    }
    aWorker.join();

    EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
    EXPECT_FALSE (anOutcome.Answer);
    EXPECT_TRUE (aStatus.WasCanceled());
    EXPECT_LT (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (theVertexCount));
    for (std::size_t i = 1; i < aPolled.size(); ++i) {
        EXPECT_GT (aPolled[i], aPolled[i - 1]);
        EXPECT_LE (aPolled[i], 100.0);
    }
}

TEST (ReadThreads, TwoReadersOnTwoThreadsReadTheSame)
{
    const TempFile aFile (AsciiVertices());
    ReadOutcome anOutcomes[2];
    std::thread aWorkers[2];
    for (int i = 0; i < 2; ++i) {
        aWorkers[i] = std::thread ([&, i] {
            const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
            anOutcomes[i] = ReadOutcome::Of (*aReader, aFile.Path());
        });
    }
    for (std::thread& aWorker : aWorkers) {
        aWorker.join();
    }
    for (const ReadOutcome& anOutcome : anOutcomes) {
        EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
        EXPECT_TRUE (anOutcome.Answer);
        ASSERT_EQ (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (theVertexCount));
        EXPECT_EQ (anOutcome.Mesh.Points.back()[0], theVertexCount - 1.0);
    }
}

} // namespace
} // namespace test
} // namespace morvi
