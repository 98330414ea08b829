#pragma once

#include <cstdint>

namespace morvi {
namespace internal {

// The body format named on the header's format line.
enum class PLYSchema_Format : int32_t
{
    Undefined = 0,          // no recognised format word was read
    Ascii = 1,
    BinaryBigEndian = 2,
    BinaryLittleEndian = 3
};

} // namespace internal
} // namespace morvi
