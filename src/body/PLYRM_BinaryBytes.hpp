#pragma once

#include "schema/PLYRM_ByteSource.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// Takes the bytes of one binary value from the source, in place and
// unaligned, and assembles them in either byte order.
class PLYRM_BinaryBytes
{
public:
    // The first of `theWidth` bytes at the position; the source moves past
    // them. Throws PLYRM_ReadError when they would pass the end of the data.
    static const unsigned char* Take (PLYRM_ByteSource& theSource, uint64_t theWidth)
    {
        if (theSource.Length - theSource.Position < theWidth) {
            ThrowPastEnd (theSource.Position, theWidth);
        }
        const unsigned char* aBytes = reinterpret_cast<const unsigned char*> (theSource.Data + theSource.Position);
        theSource.Position += theWidth;
        return aBytes;
    }

    static uint16_t Load16 (const unsigned char* theBytes, bool theIsBigEndian)
    {
        return theIsBigEndian ? static_cast<uint16_t> (theBytes[0] << 8 | theBytes[1])
                              : static_cast<uint16_t> (theBytes[1] << 8 | theBytes[0]);
    }

    static uint32_t Load32 (const unsigned char* theBytes, bool theIsBigEndian)
    {
        return theIsBigEndian
                   ? static_cast<uint32_t> (theBytes[0]) << 24 | static_cast<uint32_t> (theBytes[1]) << 16
                         | static_cast<uint32_t> (theBytes[2]) << 8 | theBytes[3]
                   : static_cast<uint32_t> (theBytes[3]) << 24 | static_cast<uint32_t> (theBytes[2]) << 16
                         | static_cast<uint32_t> (theBytes[1]) << 8 | theBytes[0];
    }

private:
    // Kept out of line so that the reads stay small.
    [[noreturn]] static void ThrowPastEnd (uint64_t thePosition, uint64_t theWidth);
};

} // namespace internal
} // namespace morvi
