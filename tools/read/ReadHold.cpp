/*
 * Parses the environment setting once into a constant shared by the test of the hold point and the
 * two-descriptor handshake; on Windows both methods are stubs that hold nothing.
 */
#include "tools/read/ReadHold.hpp"

#if !defined(_WIN32)

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

namespace morviply {

namespace {

struct Hold
{
    bool IsOn = false;
    double Percent = 0.0;
    int Held = -1;
    int Release = -1;
    std::string Name;    // empty: every file
};

const Hold& TheHold()
{
    // Set on the first call and never again; the language lets several threads race to that first
    // call.
    static const Hold aHold = [] {
        Hold aRead;
        if (const char* aSetting = std::getenv ("MORVIPLY_TEST_HOLD")) {
            std::istringstream aWords (aSetting);
            // All three numbers must parse, or the hold stays off. The name is optional: an empty
            // one is found in any string.
            aRead.IsOn = static_cast<bool> (aWords >> aRead.Percent >> aRead.Held >> aRead.Release);
            aWords >> aRead.Name;
        }
        return aRead;
    }();
    return aHold;
}

} // namespace

bool ReadHold::IsAt (double thePercent, const std::string& theName)
{
    const Hold& aHold = TheHold();
    return aHold.IsOn && thePercent >= aHold.Percent && theName.find (aHold.Name) != std::string::npos;
}

void ReadHold::Wait()
{
    const char aByte = 'h';
    // Repeated only when a signal interrupts the call; any other result ends the loop.
    while (write (TheHold().Held, &aByte, 1) < 0 && errno == EINTR) {
    }
    char aReleased = 0;
    while (read (TheHold().Release, &aReleased, 1) < 0 && errno == EINTR) {
    }
}

} // namespace morviply

#else

namespace morviply {

bool ReadHold::IsAt (double, const std::string&)
{
    return false;
}

void ReadHold::Wait() {}

} // namespace morviply

#endif
