// Watches the progress of one read: draws the progress bar, and cancels the
// read once Ctrl-C has been pressed or the progress reaches a given value.
#pragma once

#include "tools/ProgressBar.hpp"

#include "host/Base_ProgressStatus.hpp"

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
    };

    // Observes `theStatus` from now on, and cancels it at once when the
    // cancellation point is already reached.
    ReadMonitor (morvi::Base_ProgressStatus& theStatus, const Settings& theSettings,
                 const std::string& theLabel, std::uintmax_t theBytes);

    // Stops observing and wipes the bar.
    ~ReadMonitor();

    ReadMonitor (const ReadMonitor&) = delete;
    ReadMonitor& operator= (const ReadMonitor&) = delete;

private:
    static void Observe (double theValue, void* theContext);
    void Check (double theValue);

    morvi::Base_ProgressStatus& myStatus;
    std::optional<double> myCancelAt;
    std::optional<ProgressBar> myBar;
};

} // namespace morviply
