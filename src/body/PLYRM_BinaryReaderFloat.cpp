/*
 * Reads four bytes in the chosen byte order and copies their bits into a float, as a pointer cast
 * would break the aliasing rules.
 */
#include "body/PLYRM_BinaryReaderFloat.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

#include <cstring>

namespace morvi {
namespace internal {

float PLYRM_BinaryReaderFloat::Read (PLYRM_ByteSource& theSource) const
{
    const uint32_t aBits = PLYRM_BinaryBytes::Load32 (PLYRM_BinaryBytes::Take (theSource, 4), myIsBigEndian);
    float aValue;
    std::memcpy (&aValue, &aBits, sizeof (aValue));
    return aValue;
}

} // namespace internal
} // namespace morvi
