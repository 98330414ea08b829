// What the command line asks for.
#pragma once

#include "tools/read/ReadOutcome.hpp"
#include "tools/run/Shard.hpp"

#include <optional>
#include <string>
#include <vector>

namespace morviply {

class Options
{
public:
    // Parses the command line into `theOptions`. Answers the exit status when
    // the program is to end at once: ExitStatus::Read after the help text,
    // the version or the listing of the exit statuses, ExitStatus::Usage
    // after a usage error (the message is printed), nothing when it is to go
    // on.
    static std::optional<int> Parse (int theArgc, char** theArgv, Options& theOptions);

    bool Json = false;
    bool Dump = false;
    bool Header = false;

    // Nothing when neither --progress nor --no-progress was given.
    std::optional<bool> Progress;

    // The progress percentage at which each read is cancelled.
    std::optional<double> CancelAt;

    // For tests: the step in which the host allocator fails.
    std::optional<ReadOutcome::Step> FailAllocationsIn;

    // Empty: the plug-in built beside the program.
    std::string Plugin;

    // How many files are read at a time, each on a thread of its own: at
    // least 1; by default the number of processors, or 1 with
    // --fail-allocations, whose failing allocator is the whole process's.
    unsigned Jobs = 1;

    // Where to write a picture of the model (empty: none), and its size in
    // pixels a side.
    std::string Png;
    int Size = 512;

    // The files of the command line, read before those of the list.
    std::vector<std::string> Files;

    // The list of further files (--files-from): a path, or "-" for standard
    // input; nothing for none. Its paths are apart by NUL bytes with --null,
    // else by line ends.
    std::optional<std::string> FilesFrom;
    bool Null = false;

    // Only the files of this part of the whole list.
    std::optional<morviply::Shard> Shard;
};

} // namespace morviply
