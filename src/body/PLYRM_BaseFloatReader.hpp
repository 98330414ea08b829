#pragma once

#include "schema/PLYRM_ByteSource.hpp"

namespace morvi {
namespace internal {

// Reads one floating-point value of the body and moves the source past it.
class PLYRM_BaseFloatReader
{
public:
    virtual float Read (PLYRM_ByteSource& theSource) const = 0;
    virtual ~PLYRM_BaseFloatReader() = default;
};

} // namespace internal
} // namespace morvi
