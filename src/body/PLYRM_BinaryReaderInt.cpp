/*
 * Reads four bytes in the chosen byte order as a signed value: FF FF FF FF gives -1.
 */
#include "body/PLYRM_BinaryReaderInt.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_BinaryReaderInt::Read (PLYRM_ByteSource& theSource) const
{
    return static_cast<int32_t> (PLYRM_BinaryBytes::Load32 (PLYRM_BinaryBytes::Take (theSource, 4), myIsBigEndian));
}

} // namespace internal
} // namespace morvi
