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
    // The first bytes quoted in full; a longer text is cut after them.
    static constexpr uint64_t theQuotedBytes = 40;

    // The first theQuotedBytes bytes, with a backslash before '"' and '\',
    // "\t", "\r", "\n" for those bytes, and "\xNN" for every other byte
    // outside printable ASCII; "..." follows when `theSize` is larger.
    static std::string Of (const char* theBytes, uint64_t theSize);

    // Of() in double quotes, then " (N bytes)" when the text was cut:
    // "\"abc\"", "\"aaaa...\" (20971520 bytes)".
    static std::string Quoted (const char* theBytes, uint64_t theSize);
};

} // namespace internal
} // namespace morvi
