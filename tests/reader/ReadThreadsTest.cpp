// Reads as a host with threads runs them: the read on a worker thread while
// the host's thread shows its progress and cancels it, two readers on two
// threads at once, reads whose observers another thread keeps replacing,
// and reads of a file large enough that the host allocator's kept block
// passes between threads. The ThreadSanitizer build
// runs these to find data races; elsewhere they check the results.

#include "reader/PlyText.hpp"
#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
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

// Two hundred thousand vertices and as many triangles, in binary: the file's
// contents, the records and the converter's points and indices each take a
// block of several MiB, the sizes the host allocator keeps and hands on.
const int theLargeVertexCount = 200000;

std::string LargeBinaryMesh()
{
    std::string aText = Lines ({"ply", "format binary_little_endian 1.0",
                                "element vertex " + std::to_string (theLargeVertexCount), "property float x",
                                "property float y", "property float z",
                                "element face " + std::to_string (theLargeVertexCount - 2),
                                "property list uchar int vertex_indices", "end_header"});
    BinaryBody aBody (false);
    for (int i = 0; i < theLargeVertexCount; ++i) {
        aBody.Float (static_cast<float> (i)).Float (1.0f).Float (2.0f);
    }
    for (int i = 0; i + 2 < theLargeVertexCount; ++i) {
        aBody.UChar (3).Int (i).Int (i + 1).Int (i + 2);
    }
    return aText + aBody.Bytes();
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

// An observer that another thread attached to a read's status and hands
// over to it. Each call waits until the attaching thread has moved on by a
// step, so that observers are replaced and released while calls of them run.
// The context handed over is a block of its own that points to the
// observer and is freed at the release: a call after it reads freed memory,
// which AddressSanitizer reports, while the observer's counts stay for the
// test to check.
struct SwappedObserver
{
    typedef SwappedObserver* Context;

    const std::atomic<long>* Steps = nullptr;
    std::atomic<bool> Released {false};
    std::atomic<int> CallsAfterRelease {0};
    std::atomic<int> StepsNotSeen {0};
    // Plain fields, written by the calls and read by the release: the
    // status orders the release after the last call.
    int Calls = 0;
    int CallsAtRelease = -1;

    static void Observe (double, void* theContext)
    {
        SwappedObserver& anObserver = **static_cast<Context*> (theContext);
        if (anObserver.Released.load()) {
            ++anObserver.CallsAfterRelease;
        }
        ++anObserver.Calls;
        const long aStep = anObserver.Steps->load();
        const auto aLimit = std::chrono::steady_clock::now() + std::chrono::seconds (10);
        while (anObserver.Steps->load() == aStep) {
            if (std::chrono::steady_clock::now() > aLimit) {
                ++anObserver.StepsNotSeen;
                break;
            }
            std::this_thread::yield();
        }
    }

    static void Release (void* theContext)
    {
        Context* aContext = static_cast<Context*> (theContext);
        SwappedObserver& anObserver = **aContext;
        delete aContext;
        anObserver.CallsAtRelease = anObserver.Calls;
        anObserver.Released.store (true);
    }
};

// Four reads report while one thread, over and over, attaches a new
// observer to each read's status, removes it or replaces it: no call after
// an observer's release, every observer released, and the reads unharmed.
TEST (ReadThreads, ObserversReplacedByAnotherThreadWhileFourReadsReport)
{
    const TempFile aFile (AsciiVertices());
    constexpr int theReadCount = 4;
    std::vector<std::shared_ptr<Base_Reader>> aReaders;
    std::vector<Base_ProgressStatus> aStatuses;
    for (int i = 0; i < theReadCount; ++i) {
        aReaders.push_back (MorviPLYPlugin::CreateReader());
        aStatuses.push_back (aReaders.back()->ProgressStatus());
    }
    std::deque<SwappedObserver> anObservers;    // stays where it is as it grows
    std::vector<SwappedObserver::Context*> aLatest (theReadCount);
    std::atomic<long> aSteps {0};
    const auto Attach = [&] (std::size_t theRead) {
        SwappedObserver& anObserver = anObservers.emplace_back();
        anObserver.Steps = &aSteps;
        aLatest[theRead] = new SwappedObserver::Context (&anObserver);
        aStatuses[theRead].SetObserver (&SwappedObserver::Observe, aLatest[theRead], &SwappedObserver::Release);
    };
    for (std::size_t i = 0; i < theReadCount; ++i) {
        Attach (i);
    }

    std::atomic<int> aReadsLeft {theReadCount};
    ReadOutcome anOutcomes[theReadCount];
    std::vector<std::thread> aWorkers;
    for (int i = 0; i < theReadCount; ++i) {
        aWorkers.emplace_back ([&, i] {
            anOutcomes[i] = ReadOutcome::Of (*aReaders[i], aFile.Path());
            --aReadsLeft;
        });
    }
    // Replace, remove, attach, remove by context, in turn over the statuses.
    for (long aStep = 0; aReadsLeft.load() > 0; ++aStep) {
        const std::size_t aRead = static_cast<std::size_t> (aStep % theReadCount);
        switch (aStep / theReadCount % 4) {
        case 1: aStatuses[aRead].SetObserver (nullptr, nullptr); break;
        case 3: aStatuses[aRead].RemoveObserver (aLatest[aRead]); break;
        default: Attach (aRead); break;
        }
        ++aSteps;
    }
    for (std::thread& aWorker : aWorkers) {
        aWorker.join();
    }
    aStatuses.clear();
    aReaders.clear();

    int aCalls = 0;
    for (const SwappedObserver& anObserver : anObservers) {
        EXPECT_TRUE (anObserver.Released);
        EXPECT_EQ (anObserver.CallsAfterRelease, 0);
        EXPECT_EQ (anObserver.CallsAtRelease, anObserver.Calls);
        EXPECT_EQ (anObserver.StepsNotSeen, 0);
        aCalls += anObserver.Calls;
    }
    EXPECT_GT (aCalls, 0);
    for (const ReadOutcome& anOutcome : anOutcomes) {
        EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
        EXPECT_TRUE (anOutcome.Answer);
        EXPECT_EQ (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (theVertexCount));
    }
}

// Each thread reads the file twice: a read takes the large blocks that
// reads on other threads gave back, so that a block handed on while
// still in use, or lost its contents on the way, shows in the points or the
// faces read.
TEST (ReadThreads, ReadersOnFourThreadsTakeOverEachOthersLargeBlocks)
{
    const TempFile aFile (LargeBinaryMesh());
    constexpr int theThreadCount = 4;
    constexpr int theReadCount = 2;
    ReadOutcome anOutcomes[theThreadCount][theReadCount];
    std::thread aWorkers[theThreadCount];
    for (int t = 0; t < theThreadCount; ++t) {
        aWorkers[t] = std::thread ([&, t] {
            for (ReadOutcome& anOutcome : anOutcomes[t]) {
                const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
                anOutcome = ReadOutcome::Of (*aReader, aFile.Path());
            }
        });
    }
    for (std::thread& aWorker : aWorkers) {
        aWorker.join();
    }
    for (int t = 0; t < theThreadCount; ++t) {
        for (int r = 0; r < theReadCount; ++r) {
            const ReadOutcome& anOutcome = anOutcomes[t][r];
            EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
            ASSERT_EQ (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (theLargeVertexCount));
            ASSERT_EQ (anOutcome.Mesh.Polygons.size(), static_cast<std::size_t> (theLargeVertexCount - 2));
            for (std::size_t i = 0; i < anOutcome.Mesh.Points.size(); i += 997) {
                const std::array<double, 3> anExpected {static_cast<double> (i), 1.0, 2.0};
                ASSERT_EQ (anOutcome.Mesh.Points[i], anExpected) << "thread " << t << ", read " << r;
            }
            for (std::size_t f = 0; f < anOutcome.Mesh.Polygons.size(); f += 997) {
                const int i = static_cast<int> (f);
                ASSERT_EQ (anOutcome.Mesh.Polygons[f], (std::vector<int> {i, i + 1, i + 2}))
                    << "thread " << t << ", read " << r;
            }
        }
    }
}

} // namespace
} // namespace test
} // namespace morvi
