/*
 * Reads two bytes in the chosen byte order and widens them without sign: 0xFFFE gives 65534.
 */
#include "body/PLYRM_BinaryReaderUShort.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_BinaryReaderUShort::Read (PLYRM_ByteSource& theSource) const
{
    return PLYRM_BinaryBytes::Load16 (PLYRM_BinaryBytes::Take (theSource, 2), myIsBigEndian);
}

} // namespace internal
} // namespace morvi
