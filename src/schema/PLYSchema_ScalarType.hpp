#pragma once

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// The property types that the reader binds to its slots. PLY's other type
// names (int8, int16, uint16, uint32, double, float64) have no value here.
enum class PLYSchema_ScalarType : int32_t
{
    Undefined = 0,
    Char = 1,       // "char": signed 8-bit
    UChar = 2,      // "uchar", "uint8": unsigned 8-bit
    Short = 3,      // "short": signed 16-bit
    UShort = 4,     // "ushort": unsigned 16-bit
    Int = 5,        // "int", "int32": signed 32-bit
    UInt = 6,       // "uint": unsigned 32-bit
    Float = 7       // "float", "float32": IEEE 754 single precision
};

// The type a keyword selects, matched exactly (length and bytes, case
// sensitive); any other word, the empty one included, gives Undefined.
PLYSchema_ScalarType ScalarTypeFromKeyword (const Base_String& theWord);

} // namespace internal
} // namespace morvi
