/*
 * Reads one byte without sign extension, so that 0xFF comes out as 255.
 */
#include "body/PLYRM_BinaryReaderUChar.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_BinaryReaderUChar::Read (PLYRM_ByteSource& theSource) const
{
    return *PLYRM_BinaryBytes::Take (theSource, 1);
}

} // namespace internal
} // namespace morvi
