/*
 * Each thread loops in Work: it checks for a stop, takes the next number from the source under
 * myMutex, and runs the job with the lock released. Whoever brings myRunning to zero, the last
 * thread or the constructor after a partial start, passes the count of jobs taken to myEnd. The
 * destructor stops the taking of jobs and joins the threads.
 */
#include "tools/run/JobPool.hpp"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace morviply {

JobPool::JobPool (std::size_t theThreads, Source theSource, Job theJob, Stop theStop, End theEnd,
                  const Launch& theLaunch)
    : mySource (std::move (theSource)),
      myJob (std::move (theJob)),
      myStop (std::move (theStop)),
      myEnd (std::move (theEnd))
{
    const std::size_t aThreads = std::max<std::size_t> (theThreads, 1);
    // Counts all the threads before the first starts, so that one that ends early cannot reach
    // zero while others are still to start.
    myRunning = aThreads;
    myThreads.reserve (aThreads);
    try {
        for (std::size_t i = 0; i < aThreads; ++i) {
            std::function<void()> aWork = [this, i] { Work (i); };
            myThreads.push_back (theLaunch ? theLaunch (std::move (aWork)) : std::thread (std::move (aWork)));
        }
    } catch (const std::system_error& anError) {
        if (myThreads.empty()) {
            throw std::system_error (anError.code(), "cannot start a thread to read the files; free some of the "
                                                     "system's threads or memory and run again");
        }
        myStartError = anError.what();
        // The threads that did not start will not count down: the last of
        // those that did ends the pool, or this does, when they all ended
        // meanwhile.
        std::size_t aTaken = 0;
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            // With 4 asked for, 2 started and one of those ended, 3 - 2 leaves 1: the other calls
            // myEnd.
            myRunning -= aThreads - myThreads.size();
            if (myRunning > 0) {
                return;
            }
            aTaken = myTaken;
        }
        myEnd (aTaken);
    }
}

JobPool::~JobPool()
{
    // Set before the joins, which would otherwise last until the source ran out or myStop answered
    // true.
    myIsStopped = true;
    for (std::thread& aThread : myThreads) {
        aThread.join();
    }
}

void JobPool::Work (std::size_t theThread)
{
    for (;;) {
        std::optional<std::size_t> aJob;
        if (!myIsStopped && !myStop()) {
            const std::lock_guard<std::mutex> aLock (myMutex);
            if (!myIsExhausted && mySource (myTaken, theThread)) {
                aJob = myTaken++;
            } else {
                myIsExhausted = true;
            }
        }
        if (!aJob) {
            break;
        }
        myJob (*aJob, theThread);
    }
    std::size_t aTaken = 0;
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        if (--myRunning > 0) {
            return;
        }
        aTaken = myTaken;
    }
    myEnd (aTaken);
}

} // namespace morviply
