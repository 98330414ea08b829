#include "body/PLYRM_AsciiListPassOver.hpp"

#include "body/PLYRM_AsciiToken.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"

namespace morvi {
namespace internal {

void PLYRM_AsciiListPassOver::Skip (PLYRM_ByteSource& theSource) const
{
    // A count that does not convert fails as a list slot's count does, so
    // that the same token is the same error whether its list is read or not.
    const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
    const int32_t aCount = PLYRM_AsciiIntegerConversion::Convert (aToken.Begin, aToken.Size);
    for (int i = 0; i < aCount; ++i) {
        const uint64_t anItem = theSource.Position;
        if (PLYRM_AsciiToken::ScanText (theSource).Size == 0) {
            Fail ("missing list item", anItem);
        }
    }
}

} // namespace internal
} // namespace morvi
