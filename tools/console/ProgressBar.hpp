// A one-line progress bar on standard error: percent, throughput and the
// time left, fitted to the terminal's width.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace morviply {

class ProgressBar
{
public:
    // How often a progress line is redrawn at most, here and by the run's
    // line of all files.
    static constexpr std::chrono::milliseconds theRedrawInterval {100};

    // A bar for reading `theBytes` bytes, headed by `theLabel`; the clock
    // starts now.
    ProgressBar (std::string theLabel, std::uintmax_t theBytes);

    // Shows a progress value from 0 to 100. Redraws at most once every
    // theRedrawInterval, and always at 100 or when the value is the last one
    // to come (`theIsLast`: a cancelled read's).
    void Show (double thePercent, bool theIsLast = false);

    // Heads the bar with `theLabel` from the next draw on.
    void SetLabel (std::string theLabel);

    // Shows a phase without a measure of progress ("converting the model").
    void ShowPhase (const std::string& thePhase);

    // Wipes the bar off its line, so that what is printed next starts clean.
    void Clear();

    // Wipes whatever bar is drawn and lets no bar draw again: for the last
    // words of a run cut short by Ctrl-C, which the bars of reads still
    // going on other threads must not cut into. Bars of all threads draw on
    // the one line of standard error, one at a time.
    static void Silence();

    // True when standard error is a terminal.
    static bool IsTerminal();

    // The width of the terminal on standard error; 80 when it is none or
    // does not say.
    static int Columns();

    // `theText` in at most `theColumns` columns (counted as UTF-8 code
    // points): shortened in the middle, where "..." stands for what is left
    // out, so that both the start and the end of a file name stay.
    static std::string Shortened (const std::string& theText, std::size_t theColumns);

private:
    using Clock = std::chrono::steady_clock;

    // Draws `theLine` over the line drawn before.
    void Draw (std::string theLine);

    std::string myLabel;
    std::uintmax_t myBytes;
    Clock::time_point myStart;
    Clock::time_point myLastDraw;
    bool myIsDrawn = false;
};

} // namespace morviply
