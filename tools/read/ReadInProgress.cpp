/*
 * Keeps a snapshot of one job, filled by the thread that reads and turned into a stopped outcome
 * by another. Start opens the job, Begin attaches the status and what the header gave, and End
 * closes it; whether a file number is set tells Stop if a job is open. One mutex guards everything
 * but the percentage and the conversion flag, which are atomic so that progress updates take no
 * lock.
 */
#include "tools/read/ReadInProgress.hpp"

namespace morviply {

void ReadInProgress::Start (std::size_t theFile, const std::string& theName,
                            std::optional<std::size_t> thePosition) noexcept
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    myFile = theFile;
    myPosition = thePosition;
    myName = &theName;
    myStatus.reset();
    myHeader.reset();
    myWarnings.clear();
    myBytes = 0;
    myPercent.store (0.0, std::memory_order_relaxed);
    myIsConverting.store (false, std::memory_order_relaxed);
    // Provisional, since Begin restarts the clock: this start counts only for a job stopped before
    // it has a status.
    myStart = Clock::now();
}

void ReadInProgress::Begin (const morvi::Base_ProgressStatus& theStatus, const ReadOutcome& theOutcome)
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    // A copy is one status with the reader's, and outlives the reader.
    myStatus.emplace (theStatus);
    myHeader = theOutcome.Header;
    myWarnings = theOutcome.Warnings;
    myBytes = theOutcome.Bytes;
    myStart = Clock::now();
}

void ReadInProgress::End()
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    myFile.reset();
    myStatus.reset();
}

std::optional<ReadInProgress::Stopped> ReadInProgress::Stop()
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    if (!myFile) {
        return std::nullopt;
    }
    if (myStatus) {
        myStatus->Cancel();
    }
    // A read that is over, and whose model is being converted, was not
    // cancelled: only its conversion is left out.
    const bool isConverting = myIsConverting.load (std::memory_order_relaxed);
    ReadOutcome anOutcome;
    // Valid only while myFile is set: End resets the file and the status, and leaves this pointer
    // as it was.
    anOutcome.File = *myName;
    anOutcome.Recognized = true;
    anOutcome.Read = isConverting;
    anOutcome.Canceled = !isConverting;
    anOutcome.Header = myHeader;
    anOutcome.Warnings = myWarnings;
    anOutcome.Bytes = myBytes;
    anOutcome.ReadSeconds = std::chrono::duration<double> (Clock::now() - myStart).count();
    anOutcome.Stopped = ReadOutcome::Stop::At (
        myPercent.load (std::memory_order_relaxed),
        isConverting ? ReadOutcome::Stop::Phase::Converting : ReadOutcome::Stop::Phase::Opening,
        anOutcome.Header, anOutcome.Bytes);
    return Stopped {*myFile, myPosition, std::move (anOutcome)};
}

} // namespace morviply
