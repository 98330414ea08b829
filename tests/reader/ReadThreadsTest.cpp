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

// The handshake that makes the cancellation land inside the body whatever
// the machine's load: the reading thread, told of progress past the header
// and the driver table (worth the first 7 points), waits in its observer
// until the polling thread has seen that and cancelled.
struct CancelHandshake
{
    std::atomic<bool> BodyStarted {false};
    std::atomic<bool> Canceled {false};

    static void Observe (double theValue, void* theContext)
    {
        CancelHandshake& aHandshake = *static_cast<CancelHandshake*> (theContext);
        if (theValue > 7.0 && !aHandshake.BodyStarted.exchange (true)) {
            while (!aHandshake.Canceled.load()) {
                std::this_thread::yield();
            }
        }
    }
};

TEST (ReadThreads, AnotherThreadPollsTheProgressAndCancels)
{
    const TempFile aFile (AsciiVertices());
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    Base_ProgressStatus aStatus = aReader->ProgressStatus();
    CancelHandshake aHandshake;
    aStatus.SetObserver (&CancelHandshake::Observe, &aHandshake);

    std::atomic<bool> aFinished {false};
    ReadOutcome anOutcome;
    std::thread aWorker ([&] {
        anOutcome = ReadOutcome::Of (*aReader, aFile.Path());
        aFinished.store (true, std::memory_order_release);
    });

    std::vector<double> aPolled;
    while (!aFinished.load (std::memory_order_acquire)) {
        const double aValue = aStatus.Value();
        if (aPolled.empty() || aValue != aPolled.back()) {
            aPolled.push_back (aValue);
        }
        if (aHandshake.BodyStarted.load() && !aHandshake.Canceled.load()) {
            aStatus.Cancel();
            aHandshake.Canceled.store (true);
        }
    }
    aWorker.join();
    aStatus.SetObserver (nullptr, nullptr);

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
