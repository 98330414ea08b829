/*
 * Delegates to the shared ASCII integer parse, so 300 comes back as 300.
 */
#include "body/PLYRM_AsciiReaderUChar.hpp"

#include "body/PLYRM_AsciiInteger.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_AsciiReaderUChar::Read (PLYRM_ByteSource& theSource) const
{
    return PLYRM_AsciiInteger::Read (theSource);
}

} // namespace internal
} // namespace morvi
