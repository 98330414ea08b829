// The one progress line of a run of several files: how many files are done
// and being read, and the bar of the bytes read of all the files' bytes. The
// reads feed it from their threads; it is drawn from any thread, and the
// reports are printed through it, so that the line and a report are never
// written at once.
#pragma once

#include "tools/console/ProgressBar.hpp"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morviply {

class RunProgress
{
public:
    // For `theFiles`, read on `theThreads` threads; the sizes of the files
    // are taken now.
    RunProgress (const std::vector<std::string>& theFiles, std::size_t theThreads);

    // For files that come from a list as the run goes (--files-from), whose
    // count is not known before its end: the line counts them, with no bar.
    explicit RunProgress (std::size_t theThreads);

    // Wipes the line.
    ~RunProgress();

    RunProgress (const RunProgress&) = delete;
    RunProgress& operator= (const RunProgress&) = delete;

    // Thread `theThread` starts on a file, which the line shows at once
    // unless it was drawn just before; the answer is where the read keeps the
    // count of bytes it has read (ReadMonitor::Settings).
    std::atomic<std::uintmax_t>& Start (std::size_t theThread);

    // The file numbered `theFile`, which thread `theThread` read, is done.
    void Done (std::size_t theFile, std::size_t theThread);

    // Draws the line, at most ten times a second.
    void Show();

    // Wipes the line and calls `thePrint`, which prints in its place; the
    // next Show draws the line below what was printed.
    void Above (const std::function<void()>& thePrint);

private:
    using Clock = std::chrono::steady_clock;

    struct Reader
    {
        std::atomic<bool> IsBusy {false};
        std::atomic<std::uintmax_t> BytesRead {0};
    };

    std::vector<std::uintmax_t> mySizes;    // empty for files from a list
    bool myIsCounted;
    std::uintmax_t myBytes;
    std::unique_ptr<Reader[]> myReaders;
    std::size_t myThreads;
    std::atomic<std::size_t> myDone {0};
    std::atomic<std::uintmax_t> myBytesDone {0};
    std::mutex myMutex;
    ProgressBar myBar;              // guarded by myMutex, as are the two below
    Clock::time_point myLastDraw;
    bool myIsDrawn = false;
};

} // namespace morviply
