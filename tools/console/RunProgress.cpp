/*
 * Adds up the work of several reading threads and draws it as one line. Start marks a thread's
 * slot busy and hands out its byte counter, which the read advances; Done moves the file's size
 * into the finished total and frees the slot. These counters are atomics, so reads never wait for
 * a draw. Show and Above share one mutex, which keeps drawing and printing apart.
 */
#include "tools/console/RunProgress.hpp"

#include "host/Base_UTF16String.hpp"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace morviply {

namespace {

// The files' sizes, 0 for what has none (a file that does not exist).
std::vector<std::uintmax_t> SizesOf (const std::vector<std::string>& theFiles)
{
    std::vector<std::uintmax_t> aSizes;
    aSizes.reserve (theFiles.size());
    for (const std::string& aFile : theFiles) {
        // The path as the import makes it of the argument.
        const std::filesystem::path aPath (morvi::Base_UTF16String::FromNativePath (aFile.c_str()).ToNativePath());
        std::error_code anError;
        // On failure the call sets the error code instead of throwing; its return value is then
        // the largest integer, which would wreck the sum, hence the 0 below.
        const std::uintmax_t aSize = std::filesystem::file_size (aPath, anError);
        aSizes.push_back (anError ? 0 : aSize);
    }
    return aSizes;
}

} // namespace

RunProgress::RunProgress (const std::vector<std::string>& theFiles, std::size_t theThreads)
    : mySizes (SizesOf (theFiles)),
      myIsCounted (true),
      myBytes (std::accumulate (mySizes.begin(), mySizes.end(), std::uintmax_t (0))),
      myReaders (new Reader[theThreads]),
      myThreads (theThreads),
      myBar (std::string(), myBytes)
{}

RunProgress::RunProgress (std::size_t theThreads)
    : myIsCounted (false), myBytes (0), myReaders (new Reader[theThreads]), myThreads (theThreads),
      myBar (std::string(), 0)
{}

RunProgress::~RunProgress()
{
    Above ([] {});
}

std::atomic<std::uintmax_t>& RunProgress::Start (std::size_t theThread)
{
    // The slots are allocated once and never move, so the returned reference holds as long as this
    // object.
    Reader& aReader = myReaders[theThread];
    aReader.BytesRead.store (0, std::memory_order_relaxed);
    aReader.IsBusy.store (true, std::memory_order_relaxed);
    Show();
    return aReader.BytesRead;
}

void RunProgress::Done (std::size_t theFile, std::size_t theThread)
{
    // The file's bytes move from its reader to the done ones: drawn in
    // between, they may count twice, which the bar's bound hides.
    if (myIsCounted) {
        // The whole size counts even if the read stopped early, so a cancelled file does not hold
        // the bar back.
        myBytesDone.fetch_add (mySizes[theFile], std::memory_order_relaxed);
    }
    myDone.fetch_add (1, std::memory_order_relaxed);
    Reader& aReader = myReaders[theThread];
    aReader.IsBusy.store (false, std::memory_order_relaxed);
    aReader.BytesRead.store (0, std::memory_order_relaxed);
}

void RunProgress::Show()
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    const Clock::time_point aNow = Clock::now();
    if (myIsDrawn && aNow - myLastDraw < ProgressBar::theRedrawInterval) {
        return;
    }
    const std::size_t aDone = myDone.load (std::memory_order_relaxed);
    // Finished bytes plus those of reads under way: with files of 300 and 100 bytes, the first
    // done and 50 read of the second, 350 of 400 gives 87.5 percent.
    std::uintmax_t aBytes = myBytesDone.load (std::memory_order_relaxed);
    std::size_t aReading = 0;
    for (std::size_t i = 0; i < myThreads; ++i) {
        aReading += myReaders[i].IsBusy.load (std::memory_order_relaxed) ? 1 : 0;
        aBytes += myReaders[i].BytesRead.load (std::memory_order_relaxed);
    }
    myLastDraw = aNow;
    myIsDrawn = true;
    if (!myIsCounted) {
        // Together these read "3 files done, 2 reading ...".
        myBar.SetLabel (std::to_string (aDone) + " files done,");
        myBar.ShowPhase (std::to_string (aReading) + " reading");
        return;
    }
    // Files without bytes (that do not exist, say) count by their number.
    const double aPercent = myBytes > 0 ? 100.0 * static_cast<double> (std::min (aBytes, myBytes))
                                              / static_cast<double> (myBytes)
                                        : 100.0 * static_cast<double> (aDone) / static_cast<double> (mySizes.size());
    std::string aLabel = std::to_string (aDone) + "/" + std::to_string (mySizes.size()) + " files";
    if (aReading > 0) {
        aLabel += ", " + std::to_string (aReading) + " reading";
    }
    myBar.SetLabel (aLabel);
    myBar.Show (aPercent);
}

void RunProgress::Above (const std::function<void()>& thePrint)
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    if (myIsDrawn) {
        myBar.Clear();
        // Lets the next Show draw without waiting out the interval.
        myIsDrawn = false;
    }
    // Runs with the mutex held, so thePrint must not call Show or Above: the mutex is not
    // recursive.
    thePrint();
}

} // namespace morviply
