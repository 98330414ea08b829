#pragma once

#include "schema/PLYRM_ByteSource.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// Reads one integer value of the body and moves the source past it.
class PLYRM_BaseIntegerReader
{
public:
    virtual int32_t Read (PLYRM_ByteSource& theSource) const = 0;
    virtual ~PLYRM_BaseIntegerReader() = default;
};

} // namespace internal
} // namespace morvi
