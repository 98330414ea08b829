// The console report with one more column, x_limit: each run's time divided
// by the time of the straight-line decoder ("Limit") on the same file in the
// same run (medians against medians when runs are repeated), and a summary
// table of those figures at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace morviply {
namespace bench {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : benchmark::ConsoleReporter (OO_Tabular) {}

    void ReportRuns (const std::vector<Run>& theRuns) override;
    void Finalize() override;

private:
    struct Figure
    {
        double Milliseconds;
        double MegabytesPerSecond;
    };

    // Per file ("binary_le/1M"), per kind ("Limit", "ReadFile", ...): the
    // median, or the only run when runs are not repeated.
    std::map<std::string, std::map<std::string, Figure>> mySummary;
    std::vector<std::string> myOrder;

    // Per file and aggregate: the decoder's time.
    std::map<std::string, double> myLimits;
};

} // namespace bench
} // namespace morviply
