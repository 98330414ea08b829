// Threads that work through numbered jobs: each thread takes the next job
// from the pool's source, so that jobs start in the order of their numbers,
// until the source has no more or the pool is told to start no more.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace morviply {

class JobPool
{
public:
    // Runs job `theJob` on thread `theThread` (0 … threads - 1).
    using Job = std::function<void (std::size_t theJob, std::size_t theThread)>;

    // Asked on a thread before it takes a job: true ends that thread.
    using Stop = std::function<bool()>;

    // Asked on thread `theThread`, by one thread at a time, for job
    // `theJob` (0, 1, … in the order they are taken) before it runs: false
    // when there is none, after which no job is asked for. It may wait for
    // the job to come (the next line of a list being written), and must not
    // throw.
    using Source = std::function<bool (std::size_t theJob, std::size_t theThread)>;

    // Told, on the last thread to end, how many jobs were taken: jobs
    // 0 … theTaken - 1 have run, and no other job will.
    using End = std::function<void (std::size_t theTaken)>;

    // Starts a thread that runs its argument; throws std::system_error when
    // the system cannot start one. For tests, which make it fail.
    using Launch = std::function<std::thread (std::function<void()> theWork)>;

    // Starts `theThreads` threads (at least one) over the jobs of
    // `theSource`. When the system lets fewer start, the jobs run on those
    // that did (Threads, StartError); throws std::system_error when not even
    // one can. A job must not throw.
    JobPool (std::size_t theThreads, Source theSource, Job theJob, Stop theStop, End theEnd,
             const Launch& theLaunch = nullptr);

    // Lets the jobs that run end, starts none after them, and waits for the
    // threads.
    ~JobPool();

    JobPool (const JobPool&) = delete;
    JobPool& operator= (const JobPool&) = delete;

    // The threads that started.
    std::size_t Threads() const { return myThreads.size(); }

    // Why the threads after them did not start; empty when all did.
    const std::string& StartError() const { return myStartError; }

private:
    void Work (std::size_t theThread);

    const Source mySource;
    const Job myJob;
    const Stop myStop;
    const End myEnd;
    std::atomic<bool> myIsStopped {false};
    std::mutex myMutex;
    std::size_t myTaken = 0;        // guarded by myMutex, as are the two below
    bool myIsExhausted = false;
    std::size_t myRunning = 0;      // threads not yet ended
    std::vector<std::thread> myThreads;
    std::string myStartError;
};

} // namespace morviply
