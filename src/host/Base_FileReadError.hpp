// The failure of a read of a file's contents while the file is opened: a
// disk or a network share that fails (EIO), a range of the file that another
// program has locked (Windows). It names the system's reason and the byte at
// which the read stopped; that the bytes before it were read is no comfort,
// as a reader would take the rest of the file for missing.
#pragma once

#include "host/MorviCore_Export.hpp"

#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace morvi {
namespace internal {

class MORVICORE_EXPORT Base_FileReadError : public std::system_error
{
public:
    // theOffset is the byte of the file at which the failing read began,
    // theSize the number of bytes the file held when it opened.
    Base_FileReadError (std::error_code theCode, uint64_t theOffset, uint64_t theSize);

    // "cannot read: <the system's message> (at byte <offset> of <size>)"
    const char* what() const noexcept override;

    uint64_t Offset() const noexcept;

private:
    std::runtime_error myMessage;    // copied without allocating, as an exception must be
    uint64_t myOffset;
};

} // namespace internal
} // namespace morvi
