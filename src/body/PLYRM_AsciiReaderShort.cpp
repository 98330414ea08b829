/*
 * Returns the shared ASCII integer parse without narrowing it, so 70000 stays 70000.
 */
#include "body/PLYRM_AsciiReaderShort.hpp"

#include "body/PLYRM_AsciiInteger.hpp"

namespace morvi {
namespace internal {

int32_t PLYRM_AsciiReaderShort::Read (PLYRM_ByteSource& theSource) const
{
    return PLYRM_AsciiInteger::Read (theSource);
}

} // namespace internal
} // namespace morvi
