/*
 * Passes over one binary scalar by moving the position on by its width, with no decoding. The
 * remaining bytes are checked first, so a failure carries the offset where the value starts.
 */
#include "body/PLYRM_BinaryScalarPassOver.hpp"

namespace morvi {
namespace internal {

PLYRM_BinaryScalarPassOver::PLYRM_BinaryScalarPassOver (const Base_String& theElement,
                                                        const Base_String& theProperty, uint32_t theWidth)
    : PLYRM_PropertyPassOver (theElement, theProperty), myWidth (theWidth)
{}

void PLYRM_BinaryScalarPassOver::Skip (PLYRM_ByteSource& theSource) const
{
    if (theSource.Length - theSource.Position < myWidth) {
        Fail ("the data ends inside the value", theSource.Position);
    }
    theSource.Position += myWidth;
}

} // namespace internal
} // namespace morvi
