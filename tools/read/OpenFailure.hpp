// Why a file that the plug-in recognised did not open: the reader answers
// only false, so the program looks at the file itself.
#pragma once

#include <filesystem>
#include <string>

namespace morviply {

class OpenFailure
{
public:
    // Finds out why `thePath` does not open for reading.
    static OpenFailure Of (const std::filesystem::path& thePath);

    // "cannot open", or "out of memory" for a file that opens but whose
    // contents do not fit in memory.
    std::string Kind;

    // "no such file", "is a directory", "is a named pipe", "is a device",
    // "is a socket", "permission denied", "not enough memory to load the
    // file (N bytes)" …
    std::string Message;
};

} // namespace morviply
