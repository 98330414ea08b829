// A read-only input file whose whole contents are in memory for as long as
// the stream lives.
#pragma once

#include "host/Base_NoCopy.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

class MORVICORE_EXPORT Base_IFStream : public Base_NoCopy
{
public:
    // The contents are read in pieces of this many bytes; a cancellation is
    // seen between two of them.
    static constexpr uint64_t thePieceSize = uint64_t (4) << 20;

    // Opens the file and reads its contents into host memory, so that no
    // other process, no other machine sharing the file and no removed
    // medium can pull them away during a read. `theMapped` asks for a
    // mapped view, which for that reason this host never gives. A missing or
    // unreadable file, and anything that is not a regular file (a directory,
    // a named pipe, a device, a socket), leaves the stream closed, at once
    // and without blocking.
    // With `theStatus`, a cancellation of it that is seen between two pieces
    // stops the copy there: the stream is open, holds the pieces read so far
    // and answers true to WasCanceled. A file of one piece is copied whole.
    Base_IFStream (const Base_UTF16String& thePath, bool theMapped,
                   const Base_ProgressStatus* theStatus = nullptr);
    ~Base_IFStream();

    bool IsOpen() const { return myData != nullptr; }

    // True when a cancellation stopped the copy before the end of the file.
    bool WasCanceled() const { return myWasCanceled; }

    // The file's bytes followed by one zero byte, valid while the stream
    // lives; null when the stream is not open. The zero byte is there for
    // every size, an empty file included.
    const char* MMapData() const { return myData; }

    // Number of bytes of the file, not counting the zero byte after them:
    // fewer than the file held when it opened if it shrank while it was read
    // or the copy was cancelled.
    uint64_t MMapSize() const { return mySize; }

private:
    const char* myData = nullptr;
    uint64_t mySize = 0;
    void* myBuffer = nullptr;        // host memory holding the copy
    bool myWasCanceled = false;
};

} // namespace internal
} // namespace morvi
