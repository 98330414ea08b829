#pragma once

#include "body/PLYRM_PropertyPassOver.hpp"

namespace morvi {
namespace internal {

// An ASCII scalar: one token, delimited as the float reader delimits it. Its
// text is not checked.
class PLYRM_AsciiScalarPassOver : public PLYRM_PropertyPassOver
{
public:
    using PLYRM_PropertyPassOver::PLYRM_PropertyPassOver;

    void Skip (PLYRM_ByteSource& theSource) const override;
};

} // namespace internal
} // namespace morvi
