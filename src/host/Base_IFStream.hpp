// A read-only input file whose whole contents are in memory for as long as
// the stream lives.
#pragma once

#include "host/Base_NoCopy.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

class MORVICORE_EXPORT Base_IFStream : public Base_NoCopy
{
public:
    // Opens the file and reads its contents into host memory, so that no
    // other process, no other machine sharing the file and no removed
    // medium can pull them away during a read. `theMapped` asks for a
    // mapped view, which for that reason this host never gives. A missing or
    // unreadable file, and anything that is not a regular file (a directory,
    // a named pipe, a device, a socket), leaves the stream closed, at once
    // and without blocking. A read of the contents that fails throws
    // Base_FileReadError.
    Base_IFStream (const Base_UTF16String& thePath, bool theMapped);
    ~Base_IFStream();

    bool IsOpen() const;

    // The file's bytes followed by one zero byte, valid while the stream
    // lives; null when the stream is not open. The zero byte is there for
    // every size, an empty file included.
    const char* MMapData() const;

    // Number of bytes of the file, not counting the zero byte after them:
    // fewer than the file held when it opened if it shrank while it was
    // read. A reader needs it to know where binary contents end, as they may
    // hold zero bytes of their own.
    uint64_t MMapSize() const;

private:
    const char* myData = nullptr;
    uint64_t mySize = 0;
    void* myBuffer = nullptr;        // host memory holding the copy
};

} // namespace internal
} // namespace morvi
