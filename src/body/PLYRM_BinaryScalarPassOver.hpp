#pragma once

#include "body/PLYRM_PropertyPassOver.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// A binary scalar: the width of its declared type.
class PLYRM_BinaryScalarPassOver : public PLYRM_PropertyPassOver
{
public:
    PLYRM_BinaryScalarPassOver (const Base_String& theElement, const Base_String& theProperty, uint32_t theWidth);

    void Skip (PLYRM_ByteSource& theSource) const override;

private:
    uint32_t myWidth;
};

} // namespace internal
} // namespace morvi
