#include "host/Base_IFStream.hpp"

#include "host/Base_FileReadError.hpp"
#include "host/Morvi_Memory.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <system_error>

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

// The most the copy asks of one read of the system.
constexpr uint64_t thePieceSize = uint64_t (4) << 20;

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

// A regular file open for reading, closed when it goes.
class InputFile
{
public:
    explicit InputFile (const Base_UTF16String& thePath);
    InputFile (const InputFile&) = delete;
    InputFile& operator= (const InputFile&) = delete;
    ~InputFile();

    // False when the file did not open or is no regular file.
    bool IsOpen() const { return myIsOpen; }

    // The number of bytes the file held when it opened.
    uint64_t Size() const { return mySize; }

    // Reads up to theCount bytes at the current position; answers how many
    // it read, 0 at the end of the file. Throws Base_FileReadError, naming
    // theOffset, when the system fails to read.
    std::size_t Read (char* theBuffer, std::size_t theCount, uint64_t theOffset);

private:
#if defined(_WIN32)
    HANDLE myHandle = INVALID_HANDLE_VALUE;
#else
    int myDescriptor = -1;
#endif
    bool myIsOpen = false;
    uint64_t mySize = 0;
};

#if defined(_WIN32)

InputFile::InputFile (const Base_UTF16String& thePath)
{
    const std::wstring aPath = thePath.ToNativePath();
    if (aPath.empty()) {
        return;
    }
    // Other programs may go on reading, writing, renaming and deleting the
    // file, as they may on Linux: a file that an editor, a viewer or a
    // scanner still writing holds open reads all the same. Without
    // FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
    myHandle = CreateFileW (aPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER aSize;
    if (myHandle == INVALID_HANDLE_VALUE || GetFileType (myHandle) != FILE_TYPE_DISK
        || !GetFileSizeEx (myHandle, &aSize)) {
        return;
    }
    mySize = static_cast<uint64_t> (aSize.QuadPart);
    myIsOpen = true;
}

InputFile::~InputFile()
{
    if (myHandle != INVALID_HANDLE_VALUE) {
        CloseHandle (myHandle);
    }
}

std::size_t InputFile::Read (char* theBuffer, std::size_t theCount, uint64_t theOffset)
{
    const DWORD aCount = static_cast<DWORD> (std::min<std::size_t> (theCount, std::numeric_limits<DWORD>::max()));
    DWORD aRead = 0;
    if (!::ReadFile (myHandle, theBuffer, aCount, &aRead, nullptr)) {
        throw Base_FileReadError (std::error_code (static_cast<int> (GetLastError()), std::system_category()),
                                  theOffset, mySize);
    }
    return aRead;
}

#else

InputFile::InputFile (const Base_UTF16String& thePath)
{
    const std::string aPath = thePath.ToNativePath();
    if (aPath.empty()) {
        return;
    }
    // Without O_NONBLOCK opening a named pipe waits for a writer, for ever
    // and beyond the reach of cancellation; with it the open returns at once
    // and the check below refuses whatever is not a regular file before
    // anything is read from it. For a regular file the flag changes nothing.
    myDescriptor = ::open (aPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat aStatus;
    if (myDescriptor < 0 || ::fstat (myDescriptor, &aStatus) != 0 || !S_ISREG (aStatus.st_mode)) {
        return;
    }
    mySize = static_cast<uint64_t> (aStatus.st_size);
    myIsOpen = true;
}

InputFile::~InputFile()
{
    if (myDescriptor >= 0) {
        ::close (myDescriptor);
    }
}

std::size_t InputFile::Read (char* theBuffer, std::size_t theCount, uint64_t theOffset)
{
    for (;;) {
        const ssize_t aRead = ::read (myDescriptor, theBuffer, theCount);
        if (aRead >= 0) {
            return static_cast<std::size_t> (aRead);
        }
        if (errno != EINTR) {
            throw Base_FileReadError (std::error_code (errno, std::generic_category()), theOffset, mySize);
        }
    }
}

#endif

} // namespace

Base_IFStream::Base_IFStream (const Base_UTF16String& thePath, bool)
{
    InputFile aFile (thePath);
    if (!aFile.IsOpen()) {
        return;
    }
    if (aFile.Size() == 0) {
        myData = theEmptyContents;
        return;
    }
    // The contents are copied, never mapped: touching a mapped page past the
    // end of a file that another process shortened meanwhile raises SIGBUS on
    // Linux and a page fault on Windows, and either ends the host. Windows
    // refuses to shorten a mapped file on a local disk, but not on a network
    // share, where another machine may shorten it, nor on a removable medium
    // that is pulled out. A file that shrinks while it is copied gives the
    // bytes it still holds, and the read reports where they end.
    char* aBuffer = NewBuffer (aFile.Size());
    myBuffer = aBuffer;
    uint64_t aDone = 0;
    try {
        while (aDone < aFile.Size()) {
            // In pieces, as a single read of the system takes at most 2 GiB.
            const std::size_t aRead = aFile.Read (
                aBuffer + aDone, static_cast<std::size_t> (std::min (thePieceSize, aFile.Size() - aDone)), aDone);
            if (aRead == 0) {
                break;
            }
            aDone += aRead;
        }
    } catch (...) {
        morvi_free (myBuffer);
        throw;
    }
    aBuffer[aDone] = 0;
    mySize = aDone;
    myData = aBuffer;
}

Base_IFStream::~Base_IFStream()
{
    morvi_free (myBuffer);
}

bool Base_IFStream::IsOpen() const
{
    return myData != nullptr;
}

const char* Base_IFStream::MMapData() const
{
    return myData;
}

uint64_t Base_IFStream::MMapSize() const
{
    return mySize;
}

} // namespace internal
} // namespace morvi
