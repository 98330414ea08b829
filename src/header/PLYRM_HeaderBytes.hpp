#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morvi {
namespace internal {

// How the bytes of a file are handed to the header parser: which bytes it
// searches and which byte ends its lines. Inline, so that a program that
// parses a header on its own hands it the bytes as a read does.
class PLYRM_HeaderBytes
{
public:
    // The bytes before the first zero byte: a text header holds none, and
    // past it lies a binary body.
    static uint64_t SearchedSize (const char* theData, uint64_t theLength)
    {
        const void* aZero = std::memchr (theData, 0, static_cast<std::size_t> (theLength));
        return aZero ? static_cast<uint64_t> (static_cast<const char*> (aZero) - theData) : theLength;
    }

    // The whole header is read with the terminator of its first line: LF
    // when that line ends in LF or CR LF, CR when it ends in a lone CR; 0
    // when the bytes hold neither.
    static char LineTerminator (const char* theData, uint64_t theLength)
    {
        for (uint64_t i = 0; i < theLength; ++i) {
            if (theData[i] == '\n') {
                return '\n';
            }
            if (theData[i] == '\r') {
                return (i + 1 < theLength && theData[i + 1] == '\n') ? '\n' : '\r';
            }
        }
        return '\0';
    }
};

} // namespace internal
} // namespace morvi
