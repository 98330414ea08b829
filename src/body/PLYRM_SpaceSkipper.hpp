#pragma once

#include "schema/PLYRM_ByteSource.hpp"

namespace morvi {
namespace internal {

// Passes over what separates one record from the next.
class PLYRM_SpaceSkipper
{
public:
    virtual ~PLYRM_SpaceSkipper() = default;
    virtual void Skip (PLYRM_ByteSource& theSource) const = 0;
};

} // namespace internal
} // namespace morvi
