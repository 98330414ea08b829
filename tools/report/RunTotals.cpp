/*
 * Sums the outcomes of a run's files and words them as its closing line. One Add takes in a single
 * file, the other merges sums kept separately, and Line then reads the sums without changing them.
 * Each file raises the seen count and exactly one of read, cancelled and failed.
 */
#include "tools/report/RunTotals.hpp"

#include "tools/report/TextReport.hpp"

namespace morviply {

void RunTotals::Add (const ReadOutcome& theOutcome, const ModelSummary& theSummary)
{
    ++mySeen;
    // A read that Ctrl-C stopped in its conversion was read whole, but
    // its model was never made.
    if (theOutcome.ExitStatus() == 0 && !theOutcome.Stopped) {
        ++myRead;
    } else if ((theOutcome.Canceled || theOutcome.Stopped) && !theOutcome.Error) {
        // An error outranks a cancellation: a file that has both counts as failed.
        ++myCanceled;
    } else {
        ++myFailed;
    }
    myPoints += theSummary.Points;
    myPolygons += theSummary.Polygons;
    mySeconds += theOutcome.ReadSeconds + theOutcome.ConversionSeconds;
}

void RunTotals::Add (const RunTotals& theOther)
{
    myRead += theOther.myRead;
    myFailed += theOther.myFailed;
    myCanceled += theOther.myCanceled;
    myPoints += theOther.myPoints;
    myPolygons += theOther.myPolygons;
    mySeen += theOther.mySeen;
    mySeconds += theOther.mySeconds;
}

std::string RunTotals::Line (std::size_t theGiven, double theWallSeconds, std::size_t theJobs) const
{
    std::string aLine = std::to_string (theGiven) + " files: " + std::to_string (myRead) + " read, "
                        + std::to_string (myFailed) + " failed, ";
    if (myCanceled > 0) {
        aLine += std::to_string (myCanceled) + " cancelled, ";
    }
    // The test also keeps the unsigned difference from wrapping: 5 given and 3 seen add "2 not
    // read, ".
    if (mySeen < theGiven) {
        aLine += std::to_string (theGiven - mySeen) + " not read, ";
    }
    aLine += std::to_string (myPoints) + " points, " + std::to_string (myPolygons) + " polygons, "
             + TextReport::Duration (theWallSeconds);
    if (theJobs > 1) {
        aLine += " (" + TextReport::Duration (mySeconds) + " of reads on " + std::to_string (theJobs) + " threads)";
    }
    return aLine;
}

} // namespace morviply
