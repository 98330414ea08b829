#include "host/Base_IFStream.hpp"

#include "host/Morvi_Memory.hpp"

#include <cstddef>
#include <limits>
#include <new>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <cerrno>
#  include <fcntl.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace morvi {
namespace internal {

namespace {

// What an empty file's contents point at: just the terminating zero.
const char theEmptyContents[1] = {0};

// Host memory for a copy of the contents and the zero after them.
char* NewBuffer (uint64_t theSize)
{
    if (theSize >= std::numeric_limits<std::size_t>::max()) {
        throw std::bad_alloc();
    }
    char* aBuffer = static_cast<char*> (morvi_malloc (static_cast<std::size_t> (theSize) + 1));
    if (!aBuffer) {
        throw std::bad_alloc();
    }
    return aBuffer;
}

#if defined(_WIN32)

class FileHandle
{
public:
    explicit FileHandle (HANDLE theHandle) : myHandle (theHandle) {}
    FileHandle (const FileHandle&) = delete;
    FileHandle& operator= (const FileHandle&) = delete;
    ~FileHandle()
    {
        if (myHandle && myHandle != INVALID_HANDLE_VALUE) {
            CloseHandle (myHandle);
        }
    }
    HANDLE Get() const { return myHandle; }

private:
    HANDLE myHandle;
};

// Reads the whole file into theBuffer; answers the number of bytes read,
// fewer than asked for when the file shrank meanwhile.
uint64_t ReadAll (HANDLE theFile, char* theBuffer, uint64_t theSize)
{
    uint64_t aDone = 0;
    while (aDone < theSize) {
        const uint64_t aLeft = theSize - aDone;
        const DWORD aChunk = aLeft > 0x40000000u ? 0x40000000u : static_cast<DWORD> (aLeft);
        DWORD aRead = 0;
        if (!::ReadFile (theFile, theBuffer + aDone, aChunk, &aRead, nullptr) || aRead == 0) {
            break;
        }
        aDone += aRead;
    }
    return aDone;
}

#else

class FileDescriptor
{
public:
    explicit FileDescriptor (int theDescriptor) : myDescriptor (theDescriptor) {}
    FileDescriptor (const FileDescriptor&) = delete;
    FileDescriptor& operator= (const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (myDescriptor >= 0) {
            ::close (myDescriptor);
        }
    }
    int Get() const { return myDescriptor; }

private:
    int myDescriptor;
};

// Reads the whole file into theBuffer; answers the number of bytes read,
// fewer than asked for when the file shrank meanwhile.
uint64_t ReadAll (int theDescriptor, char* theBuffer, uint64_t theSize)
{
    uint64_t aDone = 0;
    while (aDone < theSize) {
        const ssize_t aRead = ::read (theDescriptor, theBuffer + aDone, static_cast<std::size_t> (theSize - aDone));
        if (aRead < 0 && errno == EINTR) {
            continue;
        }
        if (aRead <= 0) {
            break;
        }
        aDone += static_cast<uint64_t> (aRead);
    }
    return aDone;
}

#endif

} // namespace

#if defined(_WIN32)

Base_IFStream::Base_IFStream (const Base_UTF16String& thePath, bool theMapped)
{
    const std::wstring aPath = thePath.ToNativePath();
    if (aPath.empty()) {
        return;
    }
    // Other programs may go on reading, writing, renaming and deleting the
    // file, as they may on Linux: a file that an editor, a viewer or a
    // scanner still writing holds open reads all the same. Without
    // FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
    const FileHandle aFile (CreateFileW (aPath.c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER aSize;
    if (aFile.Get() == INVALID_HANDLE_VALUE || GetFileType (aFile.Get()) != FILE_TYPE_DISK
        || !GetFileSizeEx (aFile.Get(), &aSize)) {
        return;
    }
    const uint64_t aFileSize = static_cast<uint64_t> (aSize.QuadPart);
    if (aFileSize == 0) {
        myData = theEmptyContents;
        return;
    }
    SYSTEM_INFO aSystem;
    GetSystemInfo (&aSystem);
    // The zero after the contents is written into the rest of the last page
    // of a copy-on-write view, which makes that page the stream's own: bytes
    // that a writer appends meanwhile land in the file's page, not there.
    // Windows counts the whole view against the commit limit, though no page
    // but the last is ever copied. A file that fills its last page exactly
    // is copied instead, and so is one that shrank below the size just taken.
    if (theMapped && aFileSize % aSystem.dwPageSize != 0 && aFileSize < std::numeric_limits<std::size_t>::max()) {
        const FileHandle aMapping (CreateFileMappingW (aFile.Get(), nullptr, PAGE_WRITECOPY,
                                                       static_cast<DWORD> (aFileSize >> 32),
                                                       static_cast<DWORD> (aFileSize), nullptr));
        // The view keeps the mapping object alive once its handle is closed.
        void* aView = aMapping.Get() ? MapViewOfFile (aMapping.Get(), FILE_MAP_COPY, 0, 0, 0) : nullptr;
        if (aView) {
            static_cast<char*> (aView)[aFileSize] = 0;
            myMapping = aView;
            myData = static_cast<const char*> (aView);
            mySize = aFileSize;
            return;
        }
    }
    char* aBuffer = NewBuffer (aFileSize);
    myBuffer = aBuffer;
    mySize = ReadAll (aFile.Get(), aBuffer, aFileSize);
    aBuffer[mySize] = 0;
    myData = aBuffer;
}

Base_IFStream::~Base_IFStream()
{
    if (myMapping) {
        UnmapViewOfFile (myMapping);
    }
    morvi_free (myBuffer);
}

#else

Base_IFStream::Base_IFStream (const Base_UTF16String& thePath, bool)
{
    const std::string aPath = thePath.ToNativePath();
    if (aPath.empty()) {
        return;
    }
    // Without O_NONBLOCK opening a named pipe waits for a writer, for ever
    // and beyond the reach of cancellation; with it the open returns at once
    // and the check below refuses whatever is not a regular file before
    // anything is read from it. For a regular file the flag changes nothing.
    const FileDescriptor aFile (::open (aPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat aStatus;
    if (aFile.Get() < 0 || ::fstat (aFile.Get(), &aStatus) != 0 || !S_ISREG (aStatus.st_mode)) {
        return;
    }
    const uint64_t aFileSize = static_cast<uint64_t> (aStatus.st_size);
    if (aFileSize == 0) {
        myData = theEmptyContents;
        return;
    }
    // The contents are copied, never mapped: touching a mapped page past the
    // end of a file that another process shortened meanwhile raises SIGBUS,
    // which would end the host. A file that shrinks while it is copied gives
    // the bytes it still holds, and the read reports where they end.
    char* aBuffer = NewBuffer (aFileSize);
    myBuffer = aBuffer;
    mySize = ReadAll (aFile.Get(), aBuffer, aFileSize);
    aBuffer[mySize] = 0;
    myData = aBuffer;
}

Base_IFStream::~Base_IFStream()
{
    morvi_free (myBuffer);
}

#endif

} // namespace internal
} // namespace morvi
