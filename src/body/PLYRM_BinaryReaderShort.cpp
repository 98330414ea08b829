/*
 * Reads two bytes in the chosen byte order; the cast makes 0xFFFE come out as -2.
 */
#include "body/PLYRM_BinaryReaderShort.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_BinaryReaderShort::Read (PLYRM_ByteSource& theSource) const
{
    return static_cast<int16_t> (PLYRM_BinaryBytes::Load16 (PLYRM_BinaryBytes::Take (theSource, 2), myIsBigEndian));
}

} // namespace internal
} // namespace morvi
