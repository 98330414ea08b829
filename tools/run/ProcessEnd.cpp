/*
 * Ends the process without static destructors or atexit handlers, so the output streams are
 * flushed first.
 */
#include "tools/run/ProcessEnd.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace morviply {

void ProcessEnd::Now (int theStatus)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush (nullptr);
    std::_Exit (theStatus);
}

void ProcessEnd::AfterLastReport (int theStatus)
{
#if !defined(MORVIPLY_SANITIZED)
    Now (theStatus);
#else
    // Returns, so the caller goes on to end the program.
    static_cast<void> (theStatus);
#endif
}

} // namespace morviply
