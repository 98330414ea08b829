/*
 * Draws a progress line on standard error, overwriting it in place with a carriage return and no
 * newline. The width last drawn is the shared state: Show uses it to blank out leftovers and to
 * know whether a bar is on screen, and Clear to wipe it.
 */
#include "tools/ProgressBar.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#if defined(_WIN32)
#  include <io.h>
#else
#  include <unistd.h>
#endif

namespace morviply {

namespace {

const int theBarWidth = 30;
const std::chrono::milliseconds theRedrawInterval (100);

std::string Duration (double theSeconds)
{
    // Rounds to whole seconds before splitting, so 59.6 becomes "1:00" and not "0:60".
    const long aSeconds = static_cast<long> (theSeconds + 0.5);
    char aText[32];
    std::snprintf (aText, sizeof aText, "%ld:%02ld", aSeconds / 60, aSeconds % 60);
    return aText;
}

} // namespace

ProgressBar::ProgressBar (std::string theLabel, std::uintmax_t theBytes)
    : myLabel (std::move (theLabel)), myBytes (theBytes), myStart (Clock::now())
{}

void ProgressBar::Show (double thePercent)
{
    const Clock::time_point aNow = Clock::now();
    // The first call draws at once, as nothing is on screen yet, and 100 is drawn however soon it
    // comes.
    if (myDrawnWidth > 0 && thePercent < 100.0 && aNow - myLastDraw < theRedrawInterval) {
        return;
    }
    myLastDraw = aNow;

    const double aFraction = std::clamp (thePercent / 100.0, 0.0, 1.0);
    // Truncates, so the bar is full only at 100: 99 percent fills 29 of 30.
    const int aFilled = static_cast<int> (aFraction * theBarWidth);
    const double aSeconds = std::chrono::duration<double> (aNow - myStart).count();
    std::string aLine = myLabel + " [" + std::string (aFilled, '#')
                        + std::string (theBarWidth - aFilled, ' ') + "]";
    char aNumbers[96];
    // Both are divisors below. For 200 MB at 25 percent after 10 s this gives 5.0 MB/s and 10 *
    // 0.75 / 0.25 = 30 s left.
    if (aFraction > 0.0 && aSeconds > 0.0) {
        std::snprintf (aNumbers, sizeof aNumbers, " %5.1f%%  %.1f MB/s  %s left", 100.0 * aFraction,
                       aFraction * static_cast<double> (myBytes) / aSeconds / 1e6,
                       Duration (aSeconds * (1.0 - aFraction) / aFraction).c_str());
    } else {
        std::snprintf (aNumbers, sizeof aNumbers, " %5.1f%%", 100.0 * aFraction);
    }
    aLine += aNumbers;

    // Blanks over the rest of a longer line drawn before.
    const std::size_t aWidth = aLine.size();
    aLine.append (myDrawnWidth > aWidth ? myDrawnWidth - aWidth : 0, ' ');
    myDrawnWidth = aWidth;
    std::fprintf (stderr, "\r%s", aLine.c_str());
    std::fflush (stderr);
}

void ProgressBar::Clear()
{
    if (myDrawnWidth > 0) {
        std::fprintf (stderr, "\r%s\r", std::string (myDrawnWidth, ' ').c_str());
        std::fflush (stderr);
        // Zero also makes the next Show draw without waiting.
        myDrawnWidth = 0;
    }
}

bool ProgressBar::IsTerminal()
{
#if defined(_WIN32)
    return _isatty (_fileno (stderr)) != 0;
#else
    return isatty (fileno (stderr)) != 0;
#endif
}

} // namespace morviply
