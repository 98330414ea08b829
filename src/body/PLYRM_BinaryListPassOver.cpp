/*
 * Steps over one binary list without converting its items: the count is decoded, turned into a
 * number of bytes, and the source's position moved past both. Skip checks each part against the
 * bytes left before it uses it.
 */
#include "body/PLYRM_BinaryListPassOver.hpp"

#include "body/PLYRM_BinaryBytes.hpp"

namespace morvi {
namespace internal {

PLYRM_BinaryListPassOver::PLYRM_BinaryListPassOver (const Base_String& theElement,
                                                    const Base_String& theProperty, const Layout& theLayout)
    : PLYRM_PropertyPassOver (theElement, theProperty), myLayout (theLayout)
{}

void PLYRM_BinaryListPassOver::Skip (PLYRM_ByteSource& theSource) const
{
    // Comparing with the remainder needs Position to be at most Length, as the difference is
    // unsigned.
    if (theSource.Length - theSource.Position < myLayout.CountWidth) {
        Fail ("the data ends inside the list count", theSource.Position);
    }
    const int64_t aCount =
        ReadCount (reinterpret_cast<const unsigned char*> (theSource.Data + theSource.Position), myLayout);
    // Moved before the items are checked, so a failure there reports where the items start.
    theSource.Position += myLayout.CountWidth;
    if (aCount <= 0) {
        return;
    }
    // At most 2^32 − 1 items of at most 8 bytes: the product fits in 64 bits.
    const uint64_t aBytes = static_cast<uint64_t> (aCount) * myLayout.ItemWidth;
    if (theSource.Length - theSource.Position < aBytes) {
        Fail ("the data ends inside the list items", theSource.Position);
    }
    theSource.Position += aBytes;
}

int64_t PLYRM_BinaryListPassOver::ReadCount (const unsigned char* theBytes, const Layout& theLayout)
{
    switch (theLayout.CountWidth) {
    case 1:
        return theLayout.IsCountSigned ? static_cast<signed char> (theBytes[0]) : theBytes[0];
    case 2: {
        const uint16_t aBits = PLYRM_BinaryBytes::Load16 (theBytes, theLayout.IsBigEndian);
        return theLayout.IsCountSigned ? static_cast<int16_t> (aBits) : aBits;
    }
    default: {
        const uint32_t aBits = PLYRM_BinaryBytes::Load32 (theBytes, theLayout.IsBigEndian);
        // Widened to 64 bits before the choice: with a plain int32_t the common type would be
        // uint32_t, and FF FF FF FF would give 4294967295, not -1.
        return theLayout.IsCountSigned ? static_cast<int64_t> (static_cast<int32_t> (aBits)) : aBits;
    }
    }
}

} // namespace internal
} // namespace morvi
