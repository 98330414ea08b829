// A one-line progress bar on standard error: percent, throughput and the
// time left.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace morviply {

class ProgressBar
{
public:
    // A bar for reading `theBytes` bytes, headed by `theLabel`; the clock
    // starts now.
    ProgressBar (std::string theLabel, std::uintmax_t theBytes);

    // Shows a progress value from 0 to 100. Redraws at most ten times a
    // second, and always at 100.
    void Show (double thePercent);

    // Wipes the bar off its line, so that what is printed next starts clean.
    void Clear();

    // True when standard error is a terminal.
    static bool IsTerminal();

private:
    using Clock = std::chrono::steady_clock;

    std::string myLabel;
    std::uintmax_t myBytes;
    Clock::time_point myStart;
    Clock::time_point myLastDraw;
    std::size_t myDrawnWidth = 0;
};

} // namespace morviply
