#pragma once

#include <cstdint>

namespace morvi {
namespace internal {

// The one cursor over a PLY file's contents during a read. The header parser
// consumes the header through it and leaves Position on the first byte of
// the body; the body readers go on from there. It owns and copies nothing.
struct PLYRM_ByteSource
{
    // First byte of the contents; not owned.
    const char* Data;

    // Bytes before the first zero byte: the header parser searches within
    // these. A binary body usually holds a zero byte, so this is no bound for
    // the body.
    uint64_t Size;

    // Index of the next byte to consume; it only ever grows.
    uint64_t Position;

    // Number of bytes of the contents: no read ever looks at Data[Length] or
    // beyond.
    uint64_t Length;
};

} // namespace internal
} // namespace morvi
