#pragma once

#include "body/PLYRM_SpaceSkipper.hpp"

namespace morvi {
namespace internal {

// Passes over the CRs and LFs at the end of an ASCII record. Spaces are left
// alone: the readers have passed those after the record's last value.
class PLYRM_AsciiSpaceSkipper : public PLYRM_SpaceSkipper
{
public:
    void Skip (PLYRM_ByteSource& theSource) const override;
};

} // namespace internal
} // namespace morvi
