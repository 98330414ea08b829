/*
 * Reads one byte as a signed value, so that 0xFF comes out as -1, not 255.
 */
#include "body/PLYRM_BinaryReaderChar.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_BinaryReaderChar::Read (PLYRM_ByteSource& theSource) const
{
    return static_cast<signed char> (*PLYRM_BinaryBytes::Take (theSource, 1));
}

} // namespace internal
} // namespace morvi
