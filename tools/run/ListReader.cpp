#include "tools/run/ListReader.hpp"

#include "host/Base_UTF16String.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#if defined(_WIN32)
#  include <fcntl.h>
#  include <io.h>
#else
#  include <fcntl.h>
#  include <poll.h>
#  include <unistd.h>
#endif

namespace morviply {

namespace {

// Large enough that a read of the list costs nothing beside a file's read.
const std::size_t thePieceBytes = 64 * 1024;

// How often a wait for a silent writer looks whether Ctrl-C was pressed.
const int theStopCheckMilliseconds = 100;

int Open (const std::string& thePath)
{
#if defined(_WIN32)
    const std::filesystem::path aPath (morvi::Base_UTF16String::FromNativePath (thePath.c_str()).ToNativePath());
    return _wopen (aPath.c_str(), _O_RDONLY | _O_BINARY);
#else
    return open (thePath.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

int StandardInput()
{
#if defined(_WIN32)
    // Paths exactly as written: no CR-LF turned into LF.
    _setmode (0, _O_BINARY);
#endif
    return 0;
}

} // namespace

ListReader::ListReader (const std::string& thePath, char theSeparator, Stop theStop)
    : myName (thePath == "-" ? "on standard input" : thePath),
      myDescriptor (thePath == "-" ? StandardInput() : Open (thePath)),
      myIsOwned (thePath != "-"),
      mySeparator (theSeparator),
      myStop (std::move (theStop)),
      myPiece (thePieceBytes)
{
    if (myDescriptor < 0) {
        throw std::runtime_error ("the list of files " + myName + " does not open: " + std::strerror (errno)
                                  + "; give a file of paths, one a line (NUL-separated with --null), "
                                    "or - for standard input");
    }
}

ListReader::~ListReader()
{
    if (myIsOwned) {
#if defined(_WIN32)
        _close (myDescriptor);
#else
        close (myDescriptor);
#endif
    }
}

std::optional<std::string> ListReader::Next()
{
    std::string aPath;
    for (;;) {
        const auto aBegin = myPiece.begin() + static_cast<std::ptrdiff_t> (myBegin);
        const auto anEnd = myPiece.begin() + static_cast<std::ptrdiff_t> (myEnd);
        const auto aSeparator = std::find (aBegin, anEnd, mySeparator);
        aPath.append (aBegin, aSeparator);
        myBegin = static_cast<std::size_t> (aSeparator - myPiece.begin());
        if (aSeparator != anEnd) {
            ++myBegin;
            if (!aPath.empty()) {
                ++myPaths;
                return aPath;
            }
        } else if (!Fill()) {
            // The last path needs no separator after it.
            if (aPath.empty()) {
                return std::nullopt;
            }
            ++myPaths;
            return aPath;
        }
    }
}

bool ListReader::Fill()
{
    if (!WaitForMore()) {
        return false;
    }
    for (;;) {
#if defined(_WIN32)
        const int aRead = _read (myDescriptor, myPiece.data(), static_cast<unsigned> (myPiece.size()));
#else
        const ssize_t aRead = read (myDescriptor, myPiece.data(), myPiece.size());
#endif
        if (aRead >= 0) {
            myBegin = 0;
            myEnd = static_cast<std::size_t> (aRead);
            return aRead > 0;
        }
        if (errno != EINTR) {
            throw std::runtime_error ("the list of files " + myName + " cannot be read on after "
                                      + std::to_string (myPaths) + " paths: " + std::strerror (errno));
        }
    }
}

bool ListReader::WaitForMore()
{
#if defined(_WIN32)
    // A console or a pipe cannot be waited on here: the read waits, and a
    // second Ctrl-C ends the program.
    return !myStop();
#else
    // A writer that is slow to list (find over a network file system) must
    // not keep a Ctrl-C waiting.
    pollfd aWaited {myDescriptor, POLLIN, 0};
    while (!myStop()) {
        const int aReady = poll (&aWaited, 1, theStopCheckMilliseconds);
        if (aReady > 0 || (aReady < 0 && errno != EINTR)) {
            // Readable, ended, or an error that the read then reports.
            return true;
        }
    }
    return false;
#endif
}

} // namespace morviply
