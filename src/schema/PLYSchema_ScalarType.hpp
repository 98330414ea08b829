#pragma once

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// The property types that the reader binds to its slots. Which keywords
// select each, and which of PLY's type names select none, is the table
// PLYSchema_TypeKeywords.
enum class PLYSchema_ScalarType : int32_t
{
    Undefined = 0,
    Char = 1,       // signed 8-bit
    UChar = 2,      // unsigned 8-bit
    Short = 3,      // signed 16-bit
    UShort = 4,     // unsigned 16-bit
    Int = 5,        // signed 32-bit
    UInt = 6,       // unsigned 32-bit
    Float = 7       // IEEE 754 single precision
};

// The type a keyword of PLYSchema_TypeKeywords selects, matched exactly
// (length and bytes, case sensitive); any other word, the empty one
// included, gives Undefined.
PLYSchema_ScalarType ScalarTypeFromKeyword (const Base_String& theWord);

} // namespace internal
} // namespace morvi
