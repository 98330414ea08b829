#pragma once

#include "body/PLYRM_SpaceSkipper.hpp"

namespace morvi {
namespace internal {

// Binary records follow one another with nothing between them.
class PLYRM_BinarySpaceSkipper : public PLYRM_SpaceSkipper
{
public:
    void Skip (PLYRM_ByteSource& theSource) const override;
};

} // namespace internal
} // namespace morvi
