#include "tools/run/JobPool.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace morviply {

JobPool::JobPool (std::size_t theThreads, Source theSource, Job theJob, Stop theStop, End theEnd)
    : mySource (std::move (theSource)),
      myJob (std::move (theJob)),
      myStop (std::move (theStop)),
      myEnd (std::move (theEnd))
{
    const std::size_t aThreads = std::max<std::size_t> (theThreads, 1);
    myRunning = aThreads;
    myThreads.reserve (aThreads);
    try {
        for (std::size_t i = 0; i < aThreads; ++i) {
            myThreads.emplace_back (&JobPool::Work, this, i);
        }
    } catch (...) {
        // Without all its threads the pool is not made: the threads that
        // started end after their job, and never count down to the end.
        myIsStopped = true;
        for (std::thread& aThread : myThreads) {
            aThread.join();
        }
        throw;
    }
}

JobPool::~JobPool()
{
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
