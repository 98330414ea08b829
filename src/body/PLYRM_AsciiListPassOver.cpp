/*
 * Passes over one ASCII list by reading its count and then scanning that many tokens without
 * converting them. For "2 7 8" it leaves the source on the first byte after the separators behind
 * the 8.
 */
#include "body/PLYRM_AsciiListPassOver.hpp"

#include "body/PLYRM_AsciiToken.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"

namespace morvi {
namespace internal {

void PLYRM_AsciiListPassOver::Skip (PLYRM_ByteSource& theSource) const
{
    const uint64_t aStart = theSource.Position;
    const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
    int32_t aCount = 0;
    if (!PLYRM_AsciiIntegerConversion::TryConvert (aToken.Begin, aToken.Size, aCount)) {
        Fail ("missing list count", aStart);
    }
    // A count of 0 scans nothing. Separators are already passed here, so an empty token means the
    // data has ended.
    for (int i = 0; i < aCount; ++i) {
        const uint64_t anItem = theSource.Position;
        if (PLYRM_AsciiToken::ScanText (theSource).Size == 0) {
            Fail ("missing list item", anItem);
        }
    }
}

} // namespace internal
} // namespace morvi
