// Threads that work through numbered jobs: each thread takes the lowest job
// not yet taken, so that jobs start in the order of their numbers, until
// every job is taken or the pool is told to start no more.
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

    // Told, on the last thread to end, how many jobs were taken: jobs
    // 0 … theTaken - 1 have run, and no other job will.
    using End = std::function<void (std::size_t theTaken)>;

    // Starts a thread that runs its argument; throws std::system_error when
    // the system cannot start one. For tests, which make it fail.
    using Launch = std::function<std::thread (std::function<void()> theWork)>;

    // Starts `theThreads` threads (at least one) over jobs 0 … theJobs - 1.
    // When the system lets fewer start, the jobs run on those that did
    // (Threads, StartError); throws std::system_error when not even one can.
    // A job must not throw.
    JobPool (std::size_t theThreads, std::size_t theJobs, Job theJob, Stop theStop, End theEnd,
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

    const std::size_t myJobs;
    const Job myJob;
    const Stop myStop;
    const End myEnd;
    std::atomic<bool> myIsStopped {false};
    std::mutex myMutex;
    std::size_t myTaken = 0;        // guarded by myMutex
    std::size_t myRunning = 0;      // threads not yet ended; guarded by myMutex
    std::vector<std::thread> myThreads;
    std::string myStartError;
};

} // namespace morviply
