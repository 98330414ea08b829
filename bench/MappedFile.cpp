/*
 * Maps a whole file for the lifetime of the object, so pointers from Data() must not outlive it.
 */
#include "bench/MappedFile.hpp"

#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morviply {
namespace bench {

MappedFile::MappedFile (const std::string& thePath)
{
    const int aFile = ::open (thePath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat aStatus;
    // An empty file is refused too, since mmap does not accept a length of zero.
    if (aFile < 0 || ::fstat (aFile, &aStatus) != 0 || aStatus.st_size <= 0) {
        if (aFile >= 0) {
            ::close (aFile);
        }
        throw std::runtime_error ("cannot open " + thePath);
    }
    mySize = static_cast<std::size_t> (aStatus.st_size);
    // The mapping stays valid without the descriptor, which is therefore closed at once, whether
    // or not mmap succeeded.
    void* aRegion = ::mmap (nullptr, mySize, PROT_READ, MAP_PRIVATE, aFile, 0);
    ::close (aFile);
    if (aRegion == MAP_FAILED) {
        throw std::runtime_error ("cannot map " + thePath);
    }
    myData = static_cast<const char*> (aRegion);
}

MappedFile::~MappedFile()
{
    ::munmap (const_cast<char*> (myData), mySize);
}

} // namespace bench
} // namespace morviply
