// Watches one import: draws the progress bar of the read and then the
// conversion's phase, or counts the bytes read for a line of the whole run,
// and cancels the read once Ctrl-C has been pressed or
// the progress reaches a given value.
#pragma once

#include "tools/console/ProgressBar.hpp"
#include "tools/read/ReadInProgress.hpp"
#include "tools/read/ReadOutcome.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace morviply {

class ReadMonitor
{
public:
    struct Settings
    {
        std::optional<double> CancelAt;    // percent; 0 cancels before the read starts
        bool ShowProgress = false;

        // For tests: the host allocator fails throughout this step.
        std::optional<ReadOutcome::Step> FailAllocationsIn;

        // Where the read keeps the count of bytes it has read, for the
        // progress line of a run of several files (RunProgress); null for
        // none. Written on the reading thread, read on another.
        std::atomic<std::uintmax_t>* BytesRead = nullptr;

        // Where the printing thread learns how far the read has come, so
        // that Ctrl-C can report it without waiting for it; null for none.
        ReadInProgress* Progress = nullptr;
    };

    // Observes `theStatus` from now on, and cancels it at once when the
    // cancellation point is already reached.
    ReadMonitor (morvi::Base_ProgressStatus& theStatus, const Settings& theSettings,
                 const std::string& theLabel, std::uintmax_t theBytes);

    // Stops observing and wipes the bar.
    ~ReadMonitor();

    ReadMonitor (const ReadMonitor&) = delete;
    ReadMonitor& operator= (const ReadMonitor&) = delete;

    // The read is over: stops observing it and shows that the model is
    // being converted.
    void ShowConversion();

    // The progress that the read reached before it was cancelled, or at its
    // end.
    double LastPercent() const { return myLastPercent; }

private:
    static void Observe (double theValue, void* theContext);
    void Check (double theValue);

    morvi::Base_ProgressStatus& myStatus;
    bool myIsObserving = true;
    std::optional<double> myCancelAt;
    std::uintmax_t myBytes;
    std::atomic<std::uintmax_t>* myBytesRead;
    ReadInProgress* myProgress;
    double myLastPercent = 0.0;
    std::string myLabel;
    bool myIsHeld = false;
    std::optional<ProgressBar> myBar;
};

} // namespace morviply
