// For tests only: holds each read at a known point until the test lets it
// go on, so that a test of what happens during a read (Ctrl-C, say) is
// decided by the order of events, never by how long a read takes. Off
// unless the environment sets MORVIPLY_TEST_HOLD to "PERCENT HELD RELEASE
// [NAME]": each read (of a file whose name holds NAME) whose progress
// reaches PERCENT (0: before the file is opened) writes one byte to the
// file descriptor HELD, then waits until it reads a byte from the file
// descriptor RELEASE, or finds it at its end. Not in the help, and not on
// Windows, where the tool's tests do not run.
#pragma once

#include <string>

namespace morviply {

class ReadHold
{
public:
    // True when reads of the file named `theName` are held at
    // `thePercent` or below it.
    static bool IsAt (double thePercent, const std::string& theName);

    // Tells the test that a read is held, and waits for its release.
    static void Wait();
};

} // namespace morviply
