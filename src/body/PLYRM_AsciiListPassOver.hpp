#pragma once

#include "body/PLYRM_PropertyPassOver.hpp"

namespace morvi {
namespace internal {

// An ASCII list: its count, read as the ASCII integer readers read it, then
// that many tokens, whatever the declared types.
class PLYRM_AsciiListPassOver : public PLYRM_PropertyPassOver
{
public:
    using PLYRM_PropertyPassOver::PLYRM_PropertyPassOver;

    void Skip (PLYRM_ByteSource& theSource) const override;
};

} // namespace internal
} // namespace morvi
