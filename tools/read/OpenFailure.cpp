/*
 * Finds a reason for a failed open by repeating the steps on the file itself, from the cheapest to
 * the dearest. The file's type settles most cases; a regular file is then opened, and if that
 * works, memory for its contents is requested. The first step that fails gives the answer, and a
 * general message remains when none does.
 */
#include "tools/read/OpenFailure.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace morviply {

namespace {

OpenFailure Failure (const std::string& theKind, const std::string& theMessage)
{
    OpenFailure aFailure;
    aFailure.Kind = theKind;
    aFailure.Message = theMessage;
    return aFailure;
}

} // namespace

OpenFailure OpenFailure::Of (const std::filesystem::path& thePath)
{
    namespace fs = std::filesystem;
    std::error_code aStatusError;
    // Takes the error code so as not to throw. Links are followed, so a link whose target is gone
    // counts as not found.
    const fs::file_status aStatus = fs::status (thePath, aStatusError);
    switch (aStatus.type()) {
    case fs::file_type::not_found:
        return Failure ("cannot open", "no such file");
    case fs::file_type::directory:
        return Failure ("cannot open", "is a directory");
    case fs::file_type::fifo:
        return Failure ("cannot open", "is a named pipe");
    case fs::file_type::character:
    case fs::file_type::block:
        return Failure ("cannot open", "is a device");
    case fs::file_type::socket:
        return Failure ("cannot open", "is a socket");
    case fs::file_type::regular:
        break;
    default:
        // A folder on the way that may not be searched.
        if (aStatusError == std::errc::permission_denied) {
            return Failure ("cannot open", "permission denied");
        }
        if (aStatusError) {
            return Failure ("cannot open", aStatusError.message());
        }
        return Failure ("cannot open", "is not a regular file");
    }

    // Only a regular file is opened here: opening a pipe could block.
    errno = 0;
#if defined(_WIN32)
    std::FILE* aFile = _wfopen (thePath.c_str(), L"rb");
#else
    std::FILE* aFile = std::fopen (thePath.c_str(), "rb");
#endif
    if (!aFile) {
        // Saved at once, since building the strings may change errno.
        const int anError = errno;
        return Failure ("cannot open", anError == EACCES ? std::string ("permission denied")
                                                         : anError ? std::strerror (anError) : "cannot be opened");
    }
    std::fclose (aFile);

    // It opens: what the reader could not do is hold the contents.
    std::error_code aSizeError;
    const std::uintmax_t aSize = fs::file_size (thePath, aSizeError);
    if (!aSizeError) {
        // The extra byte keeps the request above zero for an empty file: malloc (0) may return
        // null, which would pass for a lack of memory.
        void* aBlock = std::malloc (static_cast<std::size_t> (aSize) + 1);
        std::free (aBlock);
        if (!aBlock) {
            return Failure ("out of memory",
                            "not enough memory to load the file (" + std::to_string (aSize) + " bytes)");
        }
    }
    return Failure ("cannot open", "cannot be opened");
}

} // namespace morviply
