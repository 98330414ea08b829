// The program's exit statuses: what the reads of the files gave, and the
// program's own ends. With several files, the highest status met (130 above
// all): a script tests for 0, or for the one failure it cares about. The
// help text and the --exit-statuses listing (left out of the help) come from
// Table; the tests read the listing and check the guide's table against it.
#pragma once

namespace morviply::ExitStatus {

constexpr int Read = 0;
constexpr int NotRead = 1;
constexpr int Usage = 2;
constexpr int Error = 3;
constexpr int NotRecognized = 4;
constexpr int Interrupted = 130;

struct Row
{
    int Value;
    const char* Name;    // as the tests name the status
    const char* Meaning; // as the help text and the guide give it
};

inline constexpr Row Table[] = {
    {Read, "Read", "every file was read whole"},
    {NotRead, "NotRead", "a file did not open, or its read was cancelled (--cancel-at)"},
    {Usage, "Usage", "a usage error, the plug-in does not load, or the list of files (--files-from) does not read"},
    {Error, "Error", "a read or the conversion of a model raised an error"},
    {NotRecognized, "NotRecognized", "a file is not one the plug-in reads (its name does not end in \".ply\")"},
    {Interrupted, "Interrupted",
     "interrupted by Ctrl-C: the reads in progress were cancelled and no further file was started "
     "(a second Ctrl-C ends the program at once)"},
};

} // namespace morviply::ExitStatus
