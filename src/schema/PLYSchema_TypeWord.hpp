#pragma once

#include "schema/PLYSchema_ScalarType.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// A type word as the header declares it: its text, the slot type it selects
// and its width in a binary body under all of PLY's type names.
struct PLYSchema_TypeWord
{
    Base_String Word;
    PLYSchema_ScalarType Type = PLYSchema_ScalarType::Undefined;

    // Bytes in a binary body: char/int8, uchar/uint8 1; short/int16,
    // ushort/uint16 2; int/int32, uint/uint32, float/float32 4;
    // double/float64 8; 0 for any other word.
    uint32_t Width = 0;

    // The type word for a word of the header.
    static PLYSchema_TypeWord FromWord (const Base_String& theWord);
};

} // namespace internal
} // namespace morvi
