/*
 * Passes over one ASCII value by scanning its token, keeping the start so a failure names where it
 * was due.
 */
#include "body/PLYRM_AsciiScalarPassOver.hpp"

#include "body/PLYRM_AsciiToken.hpp"

namespace morvi {
namespace internal {

void PLYRM_AsciiScalarPassOver::Skip (PLYRM_ByteSource& theSource) const
{
    const uint64_t aStart = theSource.Position;
    if (PLYRM_AsciiToken::ScanText (theSource).Size == 0) {
        Fail ("missing value", aStart);
    }
}

} // namespace internal
} // namespace morvi
