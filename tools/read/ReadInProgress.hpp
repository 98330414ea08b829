// One thread's read as the printing thread sees it: when Ctrl-C ends the
// program, the report of a read still going on is made from what is here,
// without waiting for the read (the host's open of a file, say, cannot be
// cancelled).
#pragma once

#include "tools/read/ReadOutcome.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace morviply {

class ReadInProgress
{
public:
    // On the reading thread: the job of file number `theFile`, named
    // `theName` (which outlives the job), starts; `thePosition` is the
    // file's in the whole list where reports give it. Allocates nothing.
    void Start (std::size_t theFile, const std::string& theName, std::optional<std::size_t> thePosition) noexcept;

    // The read of the outcome's file starts, on `theStatus`: its report
    // takes the file's name, header, warnings and size from `theOutcome`.
    void Begin (const morvi::Base_ProgressStatus& theStatus, const ReadOutcome& theOutcome);

    // The read's progress has reached `thePercent` (its observer).
    void Reached (double thePercent) { myPercent.store (thePercent, std::memory_order_relaxed); }

    // The read is over; its model is being converted.
    void Converting() { myIsConverting.store (true, std::memory_order_relaxed); }

    // The job's report has been handed on: no read is in progress.
    void End();

    // A read stopped where it stood: its file's number, its position in the
    // whole list (where reports give it) and its outcome.
    struct Stopped
    {
        std::size_t File;
        std::optional<std::size_t> Position;
        ReadOutcome Outcome;
    };

    // On the printing thread, after Ctrl-C: cancels the read in progress and
    // answers it stopped where it stands; nothing when no job is in progress.
    std::optional<Stopped> Stop();

private:
    using Clock = std::chrono::steady_clock;

    std::atomic<double> myPercent {0.0};
    std::atomic<bool> myIsConverting {false};
    std::mutex myMutex;
    std::optional<std::size_t> myFile;              // guarded by myMutex, as is all below
    std::optional<std::size_t> myPosition;
    std::optional<morvi::Base_ProgressStatus> myStatus;
    const std::string* myName = nullptr;
    // What the read's report takes from its outcome: the header, the
    // warnings and the file's size.
    std::optional<FileHeader> myHeader;
    std::vector<std::string> myWarnings;
    std::uintmax_t myBytes = 0;
    Clock::time_point myStart;
};

} // namespace morviply
