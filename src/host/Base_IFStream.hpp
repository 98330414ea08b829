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
    // Opens the file and, with `theMapped` true, maps it on Windows, which
    // forbids shortening a mapped file; elsewhere, and with false, the
    // contents are read into host memory, so that no other process can pull
    // them away during a read. A missing or unreadable file, and anything
    // that is not a regular file (a directory, a named pipe, a device, a
    // socket), leaves the stream closed, at once and without blocking.
    Base_IFStream (const Base_UTF16String& thePath, bool theMapped);
    ~Base_IFStream();

    bool IsOpen() const { return myData != nullptr; }

    // The file's bytes followed by one zero byte, valid while the stream
    // lives; null when the stream is not open. The zero byte is there for
    // every size, an empty file and one of an exact multiple of the page size
    // included.
    const char* MMapData() const { return myData; }

    // Number of bytes of the file, not counting the zero byte after them.
    uint64_t MMapSize() const { return mySize; }

private:
    const char* myData = nullptr;
    uint64_t mySize = 0;
#if defined(_WIN32)
    void* myMapping = nullptr;       // start of the mapped view
#endif
    void* myBuffer = nullptr;        // host memory holding a copy, if copied
};

} // namespace internal
} // namespace morvi
