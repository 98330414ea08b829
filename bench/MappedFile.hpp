// A whole file mapped read-only, the way the host maps the files that the
// plug-in reads, so that the straight-line decoders pay for the same page
// faults.
#pragma once

#include <cstddef>
#include <string>

namespace morviply {
namespace bench {

class MappedFile
{
public:
    // Throws std::runtime_error when the file does not open or map.
    explicit MappedFile (const std::string& thePath);
    MappedFile (const MappedFile&) = delete;
    MappedFile& operator= (const MappedFile&) = delete;
    ~MappedFile();

    const char* Data() const { return myData; }
    std::size_t Size() const { return mySize; }

private:
    const char* myData = nullptr;
    std::size_t mySize = 0;
};

} // namespace bench
} // namespace morviply
