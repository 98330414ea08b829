/*
 * Advances over a whole run of CRs and LFs, so CRLF endings and blank lines go in one call.
 */
#include "body/PLYRM_AsciiSpaceSkipper.hpp"

namespace morvi {
namespace internal {

void PLYRM_AsciiSpaceSkipper::Skip (PLYRM_ByteSource& theSource) const
{
    while (theSource.Position < theSource.Length
           && (theSource.Data[theSource.Position] == '\r' || theSource.Data[theSource.Position] == '\n')) {
        ++theSource.Position;
    }
}

} // namespace internal
} // namespace morvi
