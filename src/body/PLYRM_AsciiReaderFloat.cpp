/*
 * Scans one token and converts it in place; the source is already past it if the conversion
 * throws.
 */
#include "body/PLYRM_AsciiReaderFloat.hpp"

#include "body/PLYRM_AsciiToken.hpp"

namespace morvi {
namespace internal {

float PLYRM_AsciiReaderFloat::Read (PLYRM_ByteSource& theSource) const
{
    const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanText (theSource);
    return myConversion.Convert (aToken.Begin, aToken.Size);
}

} // namespace internal
} // namespace morvi
