#include "tools/console/ProgressBar.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <utility>

#if defined(_WIN32)
#  include <io.h>
#  include <windows.h>
#else
#  include <sys/ioctl.h>
#  include <unistd.h>
#endif

namespace morviply {

namespace {

const std::size_t theLongestBar = 30;
const std::size_t theShortestBar = 10;

std::string Duration (double theSeconds)
{
    // Rounding comes first, so that 59.6 seconds carry over into "1:00".
    const long aSeconds = static_cast<long> (theSeconds + 0.5);
    char aText[32];
    std::snprintf (aText, sizeof aText, "%ld:%02ld", aSeconds / 60, aSeconds % 60);
    return aText;
}

bool IsContinuation (char theByte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; each other byte starts a code point.
    return (static_cast<unsigned char> (theByte) & 0xC0) == 0x80;
}

std::size_t Width (const std::string& theText)
{
    return static_cast<std::size_t> (std::count_if (theText.begin(), theText.end(),
                                                    [] (char theByte) { return !IsContinuation (theByte); }));
}

// The byte index where the code point numbered `theCount` starts.
std::size_t ByteOfCodePoint (const std::string& theText, std::size_t theCount)
{
    std::size_t aSeen = 0;
    for (std::size_t i = 0; i < theText.size(); ++i) {
        // The counter moves only at the start of a code point: in "a" C3 A9 "b", number 2 is the
        // "b" at byte 3.
        if (!IsContinuation (theText[i]) && aSeen++ == theCount) {
            return i;
        }
    }
    return theText.size();
}

// The usable width: a line that fills the last column makes some terminals
// wrap before the next carriage return.
std::size_t LineColumns()
{
    // An 80-column terminal gives 79; the floor of 20 keeps the layout sums meaningful on tiny
    // ones.
    return static_cast<std::size_t> (std::max (ProgressBar::Columns() - 1, 20));
}

// The line of standard error that the bars draw on, shared by the bars of
// every thread.
struct TerminalLine
{
    std::mutex Mutex;
    std::size_t DrawnWidth = 0;    // guarded by Mutex, as is the flag
    bool IsSilenced = false;
};

TerminalLine& TheLine()
{
    static TerminalLine aLine;
    return aLine;
}

// Wipes what is drawn on the line; the caller holds its lock.
void Wipe (TerminalLine& theLine)
{
    if (theLine.DrawnWidth > 0) {
        std::cerr << '\r' << std::string (theLine.DrawnWidth, ' ') << '\r' << std::flush;
        theLine.DrawnWidth = 0;
    }
}

} // namespace

ProgressBar::ProgressBar (std::string theLabel, std::uintmax_t theBytes)
    : myLabel (std::move (theLabel)), myBytes (theBytes), myStart (Clock::now())
{}

void ProgressBar::Show (double thePercent, bool theIsLast)
{
    const Clock::time_point aNow = Clock::now();
    if (myIsDrawn && thePercent < 100.0 && !theIsLast && aNow - myLastDraw < theRedrawInterval) {
        return;
    }
    myLastDraw = aNow;

    const double aFraction = std::clamp (thePercent / 100.0, 0.0, 1.0);
    const double aSeconds = std::chrono::duration<double> (aNow - myStart).count();
    char aPercent[16];
    std::snprintf (aPercent, sizeof aPercent, " %5.1f%%", 100.0 * aFraction);
    std::string aNumbers = aPercent;
    if (aFraction > 0.0 && aSeconds > 0.0) {
        char aRate[80];
        std::snprintf (aRate, sizeof aRate, "  %.1f MB/s  %s left",
                       aFraction * static_cast<double> (myBytes) / aSeconds / 1e6,
                       Duration (aSeconds * (1.0 - aFraction) / aFraction).c_str());
        aNumbers += aRate;
    }

    // The numbers keep one width, so that the name and the bar stay put
    // between redraws. The name gives way first, down to a few letters;
    // then the rate and the time left.
    const std::size_t aColumns = LineColumns();
    const std::size_t aShortestLabel = 12;
    const std::size_t aNumbersWidth = Width (" 100.0%  9999.9 MB/s  999:59 left");
    if (aShortestLabel + 3 + theShortestBar + aNumbersWidth > aColumns) {
        aNumbers = aPercent;
    } else {
        aNumbers.resize (std::max (aNumbers.size(), aNumbersWidth), ' ');
    }
    const std::size_t aRoom = aColumns > Width (aNumbers) + 3 ? aColumns - Width (aNumbers) - 3 : 0;
    const std::size_t aBar = std::clamp (aRoom > Width (myLabel) ? aRoom - Width (myLabel) : 0, theShortestBar,
                                         theLongestBar);
    const std::string aLabel = Shortened (myLabel, aRoom > aBar ? aRoom - aBar : 1);
    const std::size_t aFilled = static_cast<std::size_t> (aFraction * static_cast<double> (aBar));
    Draw (aLabel + " [" + std::string (aFilled, '#') + std::string (aBar - aFilled, ' ') + "]" + aNumbers);
}

void ProgressBar::SetLabel (std::string theLabel)
{
    myLabel = std::move (theLabel);
}

void ProgressBar::ShowPhase (const std::string& thePhase)
{
    // Drawn at once: the redraw interval is checked only in Show.
    const std::string aPhase = " " + thePhase + " ...";
    const std::size_t aColumns = LineColumns();
    const std::size_t aRoom = aColumns > Width (aPhase) ? aColumns - Width (aPhase) : 1;
    Draw (Shortened (myLabel, aRoom) + aPhase);
}

void ProgressBar::Clear()
{
    if (myIsDrawn) {
        TerminalLine& aLine = TheLine();
        const std::lock_guard<std::mutex> aLock (aLine.Mutex);
        Wipe (aLine);
        myIsDrawn = false;
    }
}

void ProgressBar::Silence()
{
    TerminalLine& aLine = TheLine();
    const std::lock_guard<std::mutex> aLock (aLine.Mutex);
    Wipe (aLine);
    aLine.IsSilenced = true;
}

void ProgressBar::Draw (std::string theLine)
{
    // Blanks over the rest of a longer line drawn before, within the
    // terminal's width should it have shrunk since.
    TerminalLine& aLine = TheLine();
    const std::lock_guard<std::mutex> aLock (aLine.Mutex);
    if (aLine.IsSilenced) {
        return;
    }
    const std::size_t aWidth = Width (theLine);
    const std::size_t aDrawn = std::min (aLine.DrawnWidth, LineColumns());
    theLine.append (aDrawn > aWidth ? aDrawn - aWidth : 0, ' ');
    aLine.DrawnWidth = aWidth;
    myIsDrawn = true;
    // Through std::cerr, which shows the name on a Windows console as it is.
    std::cerr << '\r' << theLine << std::flush;
}

bool ProgressBar::IsTerminal()
{
#if defined(_WIN32)
    return _isatty (_fileno (stderr)) != 0;
#else
    return isatty (fileno (stderr)) != 0;
#endif
}

int ProgressBar::Columns()
{
#if defined(_WIN32)
    CONSOLE_SCREEN_BUFFER_INFO anInfo;
    if (GetConsoleScreenBufferInfo (GetStdHandle (STD_ERROR_HANDLE), &anInfo)) {
        // Both window edges are inclusive, hence the 1.
        return anInfo.srWindow.Right - anInfo.srWindow.Left + 1;
    }
#else
    winsize aSize {};
    // A terminal may answer with 0 columns when it does not know its size; COLUMNS is tried then.
    if (ioctl (fileno (stderr), TIOCGWINSZ, &aSize) == 0 && aSize.ws_col > 0) {
        return aSize.ws_col;
    }
#endif
    if (const char* aColumns = std::getenv ("COLUMNS")) {
        const int aValue = std::atoi (aColumns);
        // atoi gives 0 for text that is no number, which leads to the default of 80.
        if (aValue > 0) {
            return aValue;
        }
    }
    return 80;
}

std::string ProgressBar::Shortened (const std::string& theText, std::size_t theColumns)
{
    const std::size_t aWidth = Width (theText);
    if (aWidth <= theColumns) {
        return theText;
    }
    const std::string anEllipsis = "...";
    // No room for a letter beside the dots, so the text is simply cut.
    if (theColumns <= anEllipsis.size()) {
        return theText.substr (0, ByteOfCodePoint (theText, theColumns));
    }
    const std::size_t aKept = theColumns - anEllipsis.size();
    // The head gets the odd column. Cutting 20 letters to 12 keeps 9: 5 in front, 4 at the end, so
    // both the start of a name and its extension survive.
    const std::size_t aHead = (aKept + 1) / 2;
    const std::size_t aTail = aKept - aHead;
    return theText.substr (0, ByteOfCodePoint (theText, aHead)) + anEllipsis
           + theText.substr (ByteOfCodePoint (theText, aWidth - aTail));
}

} // namespace morviply
