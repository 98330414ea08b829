// Whole-process figures: each read runs in a child process of its own, from
// start to exit, so that the wall time includes loading and tearing down and
// the peak resident size (the child's ru_maxrss) is everything the read
// needed. The parent runs every read several times and reports medians.
#pragma once

#include "bench/GridFiles.hpp"

#include <string>

namespace morviply {
namespace bench {

class WholeProcess
{
public:
    // Runs the 1 M grid in each encoding through the decoder, ReadFile, and
    // ReadFile + Transfer, `theRuns` times each, and prints a table.
    static void Report (GridFiles& theFiles, int theRuns);

    // The child's side: one operation ("limit", "read" or "transfer") on
    // one file. Prints the resident size in kB before the read, after
    // ReadFile and at the end; answers the exit status.
    static int RunOnce (const std::string& theOperation, const std::string& thePath);
};

} // namespace bench
} // namespace morviply
