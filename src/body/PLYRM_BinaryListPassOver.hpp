#pragma once

#include "body/PLYRM_PropertyPassOver.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// A binary list: its count in the count type (signed as the element's
// property plan says) and the file's byte order, then count × the item width. A zero or negative count passes
// nothing more.
class PLYRM_BinaryListPassOver : public PLYRM_PropertyPassOver
{
public:
    struct Layout
    {
        uint32_t CountWidth;    // 1, 2 or 4
        bool IsCountSigned;
        bool IsBigEndian;
        uint32_t ItemWidth;
    };

    PLYRM_BinaryListPassOver (const Base_String& theElement, const Base_String& theProperty,
                              const Layout& theLayout);

    void Skip (PLYRM_ByteSource& theSource) const override;

    // The count at `theBytes`, as a list of `theLayout` holds it.
    static int64_t ReadCount (const unsigned char* theBytes, const Layout& theLayout);

private:

    Layout myLayout;
};

} // namespace internal
} // namespace morvi
