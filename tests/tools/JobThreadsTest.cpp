// The pool and the ordered queue of the command-line host's -j mode, with
// the threads of a real run. The ThreadSanitizer build runs these to find
// data races; elsewhere they check the results.

#include "tools/run/JobPool.hpp"
#include "tools/run/OrderedQueue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace morviply {
namespace {

using namespace std::chrono_literals;

// A source of jobs 0 … theCount - 1.
JobPool::Source Jobs (std::size_t theCount)
{
    return [theCount] (std::size_t theJob, std::size_t) { return theJob < theCount; };
}

// Takes every item of `theQueue` in order until it is over.
std::vector<std::string> TakeAll (OrderedQueue<std::string>& theQueue)
{
    std::vector<std::string> aTaken;
    while (!theQueue.IsOver()) {
        if (std::optional<std::string> anItem = theQueue.Next (10ms)) {
            aTaken.push_back (std::move (*anItem));
        }
    }
    return aTaken;
}

TEST (JobThreads, EveryJobRunsOnceAndTheItemsComeInOrder)
{
    const std::size_t aJobs = 500;
    const std::size_t aThreads = 8;
    OrderedQueue<std::string> aQueue (std::size_t (1) << 20);
    std::vector<std::atomic<int>> aRuns (aJobs);
    std::mutex aMutex;
    std::size_t aHighestThread = 0;
    std::size_t anEnded = 0;
    std::vector<std::string> aTaken;
    {
        const JobPool aPool (
            aThreads, Jobs (aJobs),
            [&] (std::size_t theJob, std::size_t theThread) {
                ++aRuns[theJob];
                {
                    const std::lock_guard<std::mutex> aLock (aMutex);
                    aHighestThread = std::max (aHighestThread, theThread);
                }
                // Later jobs end sooner, so that items come out of order.
                std::this_thread::sleep_for (std::chrono::microseconds ((aJobs - theJob) % 7 * 50));
                aQueue.Put (theJob, std::to_string (theJob), 1);
            },
            [] { return false; },
            [&] (std::size_t theTaken) {
                anEnded = theTaken;
                aQueue.Close (theTaken);
            });
        aTaken = TakeAll (aQueue);
    }
    EXPECT_EQ (anEnded, aJobs);
    ASSERT_EQ (aTaken.size(), aJobs);
    for (std::size_t i = 0; i < aJobs; ++i) {
        EXPECT_EQ (aTaken[i], std::to_string (i));
        EXPECT_EQ (aRuns[i].load(), 1) << i;
    }
    // Which thread runs which job is the scheduler's affair; each is told
    // a number of its own below the count.
    EXPECT_LT (aHighestThread, aThreads);
}

TEST (JobThreads, TheSourceIsAskedForEachJobInTurnAndNotPastItsEnd)
{
    // A list being read: asked by one thread at a time, for the jobs in
    // order, and never again once it has no more.
    std::vector<std::size_t> anAsked;
    std::atomic<int> aRuns {0};
    std::promise<std::size_t> anEnd;
    std::future<std::size_t> anEnded = anEnd.get_future();
    {
        const JobPool aPool (
            4,
            [&] (std::size_t theJob, std::size_t) {
                anAsked.push_back (theJob);
                return theJob < 10;
            },
            [&] (std::size_t, std::size_t) { ++aRuns; }, [] { return false; },
            [&] (std::size_t theTaken) { anEnd.set_value (theTaken); });
        // Left before the end, the pool would stop its threads.
        EXPECT_EQ (anEnded.get(), 10u);
    }
    EXPECT_EQ (anAsked, (std::vector<std::size_t> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ (aRuns.load(), 10);
}

TEST (JobThreads, AStopStartsNoFurtherJobAndTheEndCountsTheJobsTaken)
{
    // The stop comes while jobs 0 … 3 run: each waits for it, so that all
    // four have been taken, and none after them.
    std::atomic<bool> aStop {false};
    std::atomic<int> aStarted {0};
    OrderedQueue<std::string> aQueue (std::size_t (1) << 20);
    std::vector<std::string> aTaken;
    {
        const JobPool aPool (
            4, Jobs (100),
            [&] (std::size_t theJob, std::size_t) {
                if (++aStarted == 4) {
                    aStop = true;
                }
                while (!aStop) {
                    std::this_thread::yield();
                }
                aQueue.Put (theJob, std::to_string (theJob), 1);
            },
            [&] { return aStop.load(); }, [&] (std::size_t theTaken) { aQueue.Close (theTaken); });
        aTaken = TakeAll (aQueue);
    }
    EXPECT_EQ (aTaken, (std::vector<std::string> {"0", "1", "2", "3"}));
}

TEST (JobThreads, ItemsWaitingForAnEarlierOneHoldBackFurtherWork)
{
    // The items after item 0 may hold 3 bytes: once they do, work towards
    // a later item waits, but never work towards the item they wait for.
    OrderedQueue<std::string> aQueue (3);
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE (aQueue.HasRoom (i + 1)) << i;
        aQueue.Put (i, std::string (1, static_cast<char> ('a' + i)), 1);
    }
    EXPECT_FALSE (aQueue.HasRoom (4));
    EXPECT_TRUE (aQueue.HasRoom (0));
    aQueue.Put (0, "a", 1);
    EXPECT_EQ (aQueue.Next (0ms), std::optional<std::string> ("a"));
    EXPECT_FALSE (aQueue.HasRoom (4));
    EXPECT_EQ (aQueue.Next (0ms), std::optional<std::string> ("b"));
    EXPECT_TRUE (aQueue.HasRoom (4));
}

TEST (JobThreads, WorkHeldBackForRoomGoesOnInOrder)
{
    // Item 0 comes last; while job 0 is held, the other thread does jobs 1,
    // 2 and 3, whose items fill the room, and job 4 waits until item 0 has
    // been taken.
    OrderedQueue<std::string> aQueue (3);
    std::atomic<int> aPutAfterFirst {0};
    std::atomic<bool> aFourStarted {false};
    bool aFourStartedEarly = false;
    bool aRoomForFour = true;
    std::vector<std::string> aTaken;
    {
        const JobPool aPool (
            2, Jobs (8),
            [&] (std::size_t theJob, std::size_t) {
                aQueue.WaitForRoom (theJob);
                if (theJob == 4) {
                    aFourStarted = true;
                }
                if (theJob == 0) {
                    while (aPutAfterFirst < 3) {
                        std::this_thread::yield();
                    }
                    // Job 4 waits for room that is not there: the other
                    // thread cannot have got past its wait.
                    aRoomForFour = aQueue.HasRoom (4);
                    aFourStartedEarly = aFourStarted;
                }
                aQueue.Put (theJob, std::string (1, static_cast<char> ('a' + theJob)), 1);
                if (theJob != 0) {
                    ++aPutAfterFirst;
                }
            },
            [] { return false; }, [&] (std::size_t theTaken) { aQueue.Close (theTaken); });
        aTaken = TakeAll (aQueue);
    }
    EXPECT_FALSE (aRoomForFour);
    EXPECT_FALSE (aFourStartedEarly);
    EXPECT_EQ (aTaken, (std::vector<std::string> {"a", "b", "c", "d", "e", "f", "g", "h"}));
}

TEST (JobThreads, ItemsPastTheBoundAreSpilled)
{
    // Room for 3 bytes in memory: item 1 stays, item 2 would pass the bound
    // and is spilled, item 3 cannot be spilled and stays; item 0, which the
    // others wait for, stays however large.
    std::vector<std::string> aSpilled;
    OrderedQueue<std::string> aQueue (3, [&] (std::string& theItem) {
        if (theItem == "ddd") {
            return false;
        }
        aSpilled.push_back (theItem);
        theItem = "spilled " + theItem;
        return true;
    });
    aQueue.Put (1, "bb", 2);
    aQueue.Put (2, "cc", 2);
    aQueue.Put (3, "ddd", 3);
    aQueue.Put (0, "aaaaaaaa", 8);
    EXPECT_EQ (aSpilled, (std::vector<std::string> {"cc"}));
    EXPECT_EQ (aQueue.WaitingBytes(), (std::pair<std::size_t, std::size_t> (13, 2)));
    // No further work while 15 bytes wait, in memory or not.
    EXPECT_FALSE (aQueue.HasRoom (4));
    aQueue.Close (4);
    EXPECT_EQ (TakeAll (aQueue), (std::vector<std::string> {"aaaaaaaa", "bb", "spilled cc", "ddd"}));
    EXPECT_EQ (aQueue.WaitingBytes(), (std::pair<std::size_t, std::size_t> (0, 0)));
}

TEST (JobThreads, ASealedQueueHandsOverWhatWaitsAndTakesNoMore)
{
    OrderedQueue<std::string> aQueue (1);
    aQueue.Put (1, "b", 1);
    aQueue.Put (3, "d", 1);
    EXPECT_FALSE (aQueue.HasRoom (4));
    const auto [aNext, anItems] = aQueue.Seal();
    EXPECT_EQ (aNext, 0u);
    EXPECT_EQ (anItems, (std::map<std::size_t, std::string> {{1, "b"}, {3, "d"}}));
    EXPECT_FALSE (aQueue.Put (0, "a", 1));
    EXPECT_EQ (aQueue.Next (0ms), std::nullopt);
    // Work that waited for room goes on, so that its thread can end.
    EXPECT_TRUE (aQueue.HasRoom (4));
}

TEST (JobThreads, AnAbandonedQueueHoldsNoWorkBack)
{
    // The items are no longer taken (an error ended the run): work that
    // waits for room goes on, and the threads can end.
    OrderedQueue<std::string> aQueue (1);
    aQueue.Put (1, "b", 1);
    EXPECT_FALSE (aQueue.HasRoom (2));
    std::atomic<bool> aWent {false};
    std::thread aWorker ([&] {
        aQueue.WaitForRoom (2);
        aWent = true;
    });
    aQueue.Abandon();
    EXPECT_TRUE (aQueue.HasRoom (2));
    aWorker.join();
    EXPECT_TRUE (aWent);
}

// Starts `theStarted` threads, then fails as a system out of threads does;
// before it fails, waits until `theDone` reaches `theDoneFirst`.
JobPool::Launch FailingAfter (std::size_t theStarted, const std::atomic<std::size_t>& theDone,
                              std::size_t theDoneFirst)
{
    auto aLaunched = std::make_shared<std::size_t> (0);
    return [=, &theDone] (std::function<void()> theWork) {
        if ((*aLaunched)++ < theStarted) {
            return std::thread (std::move (theWork));
        }
        while (theDone < theDoneFirst) {
            std::this_thread::yield();
        }
        throw std::system_error (std::make_error_code (std::errc::resource_unavailable_try_again));
    };
}

TEST (JobThreads, JobsRunOnTheThreadsThatCouldStart)
{
    // Three threads of eight start, and run every job; when the one thread
    // that started has run all jobs before the next fails to start, the
    // pool ends the run itself.
    for (const auto& [aStarted, aDoneFirst] : {std::pair<std::size_t, std::size_t> {3, 0}, {1, 50}}) {
        std::atomic<std::size_t> aDone {0};
        std::vector<std::atomic<int>> aRuns (50);
        std::atomic<int> anEnds {0};
        std::atomic<std::size_t> anEndTaken {0};
        std::size_t aThreads = 0;
        std::string anError;
        {
            const JobPool aPool (
                8, Jobs (aRuns.size()),
                [&] (std::size_t theJob, std::size_t theThread) {
                    EXPECT_LT (theThread, aStarted);
                    ++aRuns[theJob];
                    ++aDone;
                },
                [] { return false; },
                [&] (std::size_t theTaken) {
                    anEndTaken = theTaken;
                    ++anEnds;
                },
                FailingAfter (aStarted, aDone, aDoneFirst));
            aThreads = aPool.Threads();
            anError = aPool.StartError();
            // The pool ends its jobs early when it goes.
            while (anEnds == 0) {
                std::this_thread::yield();
            }
        }
        EXPECT_EQ (aThreads, aStarted);
        EXPECT_NE (anError, "");
        EXPECT_EQ (anEnds.load(), 1);
        EXPECT_EQ (anEndTaken.load(), aRuns.size());
        for (std::size_t i = 0; i < aRuns.size(); ++i) {
            EXPECT_EQ (aRuns[i].load(), 1) << i;
        }
    }
}

TEST (JobThreads, NoThreadAtAllIsAnError)
{
    const std::atomic<std::size_t> aDone {0};
    EXPECT_THROW (JobPool (4, Jobs (10), [] (std::size_t, std::size_t) {}, [] { return false; }, [] (std::size_t) {},
                           FailingAfter (0, aDone, 0)),
                  std::system_error);
}

} // namespace
} // namespace morviply
