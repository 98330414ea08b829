#pragma once

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// Bytes of a file quoted in a message: a token of the body or a header line
// can be of any length and hold any byte, and a message must stay short and
// printable (a NUL would cut it short for every C caller, a token of
// gigabytes would make a message of gigabytes).
class PLYRM_Excerpt
{
public:
    // The first bytes of a token quoted in full; a longer token is cut
    // after them. A header line, which a person reads whole, may be longer.
    static constexpr uint64_t theQuotedBytes = 40;
    static constexpr uint64_t theQuotedLineBytes = 120;

    // The first `theLimit` bytes, with a backslash before '"' and '\',
    // "\t", "\r", "\n" for those bytes, and "\xNN" for every other byte
    // outside printable ASCII; "..." follows when `theSize` is larger.
    static std::string Of (const char* theBytes, uint64_t theSize, uint64_t theLimit = theQuotedBytes);

    // Of() in double quotes, then " (N bytes)" when the text was cut:
    // "\"abc\"", "\"aaaa...\" (20971520 bytes)".
    static std::string Quoted (const char* theBytes, uint64_t theSize);
};

} // namespace internal
} // namespace morvi
