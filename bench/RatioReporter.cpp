/*
 * Copies each batch of runs, adds the ratio to the decoder's time where that is known, and hands
 * the copies to the console reporter. A run's name splits into kind and file, and the file is what
 * links it to its Limit time. Ratios are worked out as runs arrive, so Limit must be reported
 * before the other kinds of the same file. Medians or single runs are also collected for the
 * tables that Finalize prints.
 */
#include "bench/RatioReporter.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace morviply {
namespace bench {

namespace {

// "ReadFile/binary_le/1M" is kind "ReadFile" of file "binary_le/1M".
std::pair<std::string, std::string> KindAndFile (const std::string& theName)
{
    // Only the first slash splits, since the file part has one itself. Without a slash the whole
    // name is the kind and the file is empty.
    const std::size_t aSlash = theName.find ('/');
    return {theName.substr (0, aSlash), aSlash == std::string::npos ? "" : theName.substr (aSlash + 1)};
}

double Milliseconds (const benchmark::BenchmarkReporter::Run& theRun)
{
    // The adjusted time is per iteration in the run's own unit, and the multiplier is units per
    // second: 2500 µs give 2500 * 1e3 / 1e6 = 2.5 ms.
    const double aTime = theRun.GetAdjustedRealTime();
    return aTime * 1e3 / benchmark::GetTimeUnitMultiplier (theRun.time_unit);
}

std::string Format (const char* theFormat, double theValue)
{
    char aText[32];
    std::snprintf (aText, sizeof aText, theFormat, theValue);
    return aText;
}

} // namespace

void RatioReporter::ReportRuns (const std::vector<Run>& theRuns)
{
    std::vector<Run> aRuns (theRuns);
    for (Run& aRun : aRuns) {
        // A failed run has no usable time, and stddev and cv measure spread, not duration. They
        // are still printed, without a ratio.
        if (aRun.error_occurred || aRun.aggregate_name == "stddev" || aRun.aggregate_name == "cv") {
            continue;
        }
        const std::pair<std::string, std::string> aName = KindAndFile (aRun.run_name.function_name);
        // The aggregate name in the key sets median against median and mean against mean. It is
        // empty for plain iterations, where a later repetition of Limit replaces an earlier one.
        const std::string aKey = aName.second + "|" + aRun.aggregate_name;
        if (aName.first == "Limit") {
            myLimits[aKey] = aRun.GetAdjustedRealTime();
        }
        // A Limit run finds the time just stored and so gets a ratio of 1.
        const auto aLimit = myLimits.find (aKey);
        if (aLimit != myLimits.end() && aLimit->second > 0.0) {
            aRun.counters["x_limit"] = benchmark::Counter (aRun.GetAdjustedRealTime() / aLimit->second);
        }
        // When a benchmark is repeated, its single repetitions stay out of the summary and the
        // median stands for them.
        const bool aSummarised = aRun.run_type == Run::RT_Iteration ? aRun.repetitions <= 1
                                                                     : aRun.aggregate_name == "median";
        if (aSummarised) {
            // myOrder keeps the files in the order of their first report; the map alone would sort
            // them by name.
            if (std::find (myOrder.begin(), myOrder.end(), aName.second) == myOrder.end()) {
                myOrder.push_back (aName.second);
            }
            // The library has already turned this counter into a rate, so the value is MB per
            // second.
            const auto aRate = aRun.counters.find ("MB");
            mySummary[aName.second][aName.first] = {Milliseconds (aRun),
                                                    aRate == aRun.counters.end() ? 0.0 : aRate->second.value};
        }
    }
    benchmark::ConsoleReporter::ReportRuns (aRuns);
}

void RatioReporter::Finalize()
{
    benchmark::ConsoleReporter::Finalize();
    std::ostream& anOut = GetOutputStream();
    anOut << "\nIn-process medians in ms, and × the straight-line decoder of the same run:\n"
          << "| file | decoder | ReadFile | × | ReadFile + Transfer | × | MB/s (read + transfer) |\n"
          << "|---|---|---|---|---|---|---|\n";
    for (const std::string& aFile : myOrder) {
        std::map<std::string, Figure>& aKinds = mySummary[aFile];
        // Zero stands for a missing decoder time and makes the ratio cells show a dash.
        const double aLimit = aKinds.count ("Limit") ? aKinds["Limit"].Milliseconds : 0.0;
        auto aCell = [&] (const std::string& theKind, bool theRatio) {
            if (!aKinds.count (theKind)) {
                return std::string ("–");
            }
            const double aTime = aKinds[theKind].Milliseconds;
            // 30 ms against a decoder time of 20 ms prints as 1.50 in the ratio cell and 30.0 in
            // the time cell.
            return theRatio ? (aLimit > 0.0 ? Format ("%.2f", aTime / aLimit) : std::string ("–"))
                            : Format ("%.1f", aTime);
        };
        anOut << "| " << aFile << " | " << aCell ("Limit", false) << " | " << aCell ("ReadFile", false) << " | "
              << aCell ("ReadFile", true) << " | " << aCell ("ReadFile+Transfer", false) << " | "
              << aCell ("ReadFile+Transfer", true) << " | "
              << (aKinds.count ("ReadFile+Transfer") ? Format ("%.0f", aKinds["ReadFile+Transfer"].MegabytesPerSecond)
                                                     : std::string ("–"))
              << " |\n";
    }

    // Four times the records should take four times as long.
    for (const std::string& aFile : myOrder) {
        // Only names that end in "/4M" qualify: "ascii/4M" is compared with "ascii/1M".
        const std::size_t aSlash = aFile.rfind ("/4M");
        if (aSlash == std::string::npos || aSlash + 3 != aFile.size()) {
            continue;
        }
        const std::string aSmaller = aFile.substr (0, aSlash) + "/1M";
        std::map<std::string, Figure>& aLarge = mySummary[aFile];
        // This lookup adds an empty entry when the smaller file was not run; the count below then
        // skips the line.
        std::map<std::string, Figure>& aSmall = mySummary[aSmaller];
        if (aLarge.count ("ReadFile+Transfer") && aSmall.count ("ReadFile+Transfer")) {
            anOut << "Scaling, " << aFile << " ÷ " << aSmaller << ", ReadFile + Transfer: "
                  << Format ("%.2f", aLarge["ReadFile+Transfer"].Milliseconds / aSmall["ReadFile+Transfer"].Milliseconds)
                  << "\n";
        }
    }
}

} // namespace bench
} // namespace morviply
