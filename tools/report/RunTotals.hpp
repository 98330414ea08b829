// The sums over the files of one run, for the line that ends a text report
// of several files.
#pragma once

#include "tools/read/ReadOutcome.hpp"
#include "tools/report/ModelSummary.hpp"

#include <cstddef>
#include <string>

namespace morviply {

class RunTotals
{
public:
    void Add (const ReadOutcome& theOutcome, const ModelSummary& theSummary);

    // Adds the files that `theOther` counts, read on another thread.
    void Add (const RunTotals& theOther);

    // "3 files: 2 read, 1 failed, 1 cancelled, 112 points, 13 polygons,
    // 1.25 ms"; `theGiven` files were given, those after an interruption
    // are counted as not read. The time is the run's, `theWallSeconds` from
    // its start to its end; where files were read at the same time
    // (`theJobs` above 1), the sum of their reading times follows, named as
    // such: "40.2 ms (336 ms of reads on 15 threads)".
    std::string Line (std::size_t theGiven, double theWallSeconds, std::size_t theJobs) const;

private:
    std::size_t myRead = 0;
    std::size_t myFailed = 0;
    std::size_t myCanceled = 0;
    std::size_t myPoints = 0;
    std::size_t myPolygons = 0;
    std::size_t mySeen = 0;
    double mySeconds = 0.0;
};

} // namespace morviply
