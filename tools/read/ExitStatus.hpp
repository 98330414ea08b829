// The program's exit statuses. With several files, the highest status met
// (130 above all): a script tests for 0, or for the one failure it cares
// about.
#pragma once

#include <string>

namespace morviply {

class ExitStatus
{
public:
    static constexpr int Read = 0;          // every file was read whole
    static constexpr int NotRead = 1;       // a file did not open, or its read was cancelled
    static constexpr int Usage = 2;         // a usage error, or a plug-in that does not load
    static constexpr int Error = 3;         // a read or a conversion raised an error
    static constexpr int NotRecognized = 4; // a file the plug-in does not take (not ".ply")
    static constexpr int Interrupted = 130; // Ctrl-C: the reads in progress were cancelled, no further file started

    // The statuses as the help text lists them.
    static std::string Description();
};

} // namespace morviply
