#pragma once

#include "schema/PLYSchema_ScalarType.hpp"
#include "schema/PLYSchema_TypeKeywords.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// A type word as the header declares it: its text, and what its row of
// PLYSchema_TypeKeywords says of it (nothing for a word that names no type).
struct PLYSchema_TypeWord
{
    Base_String Word;
    PLYSchema_ScalarType Type = PLYSchema_ScalarType::Undefined;

    // Bytes of a value in a binary body; 0 for a word that names no type.
    uint32_t Width = 0;
    PLYSchema_NumberKind Kind = PLYSchema_NumberKind::None;

    bool IsInteger() const
    {
        return Kind == PLYSchema_NumberKind::SignedInteger || Kind == PLYSchema_NumberKind::UnsignedInteger;
    }

    // The type word for a word of the header.
    static PLYSchema_TypeWord FromWord (const Base_String& theWord);
};

} // namespace internal
} // namespace morvi
