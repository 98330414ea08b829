#pragma once

#include "schema/PLYSchema_ScalarType.hpp"

#include <cstddef>
#include <cstdint>

namespace morvi {
namespace internal {

// How a type's values are written in a binary body.
enum class PLYSchema_NumberKind : int32_t
{
    None = 0,           // not a type name: its values cannot be taken
    SignedInteger,
    UnsignedInteger,
    Float               // IEEE 754
};

// One of PLY's type names.
struct PLYSchema_TypeKeyword
{
    const char* Text;
    PLYSchema_ScalarType Type;      // Undefined: no slot reads the type
    uint32_t Width;                 // bytes of a value in a binary body
    PLYSchema_NumberKind Kind;
};

// Every type name of PLY, the one table from which the header's type words
// are matched, properties passed over, list items sized and types listed.
// Searched from the first row; a word matches only a keyword of its own
// length and bytes (case sensitive). The keywords that select a slot type
// come first, in the order in which the header rules compare them.
inline constexpr PLYSchema_TypeKeyword PLYSchema_TypeKeywords[] = {
    {"char", PLYSchema_ScalarType::Char, 1, PLYSchema_NumberKind::SignedInteger},
    {"uchar", PLYSchema_ScalarType::UChar, 1, PLYSchema_NumberKind::UnsignedInteger},
    {"uint8", PLYSchema_ScalarType::UChar, 1, PLYSchema_NumberKind::UnsignedInteger},
    {"short", PLYSchema_ScalarType::Short, 2, PLYSchema_NumberKind::SignedInteger},
    {"ushort", PLYSchema_ScalarType::UShort, 2, PLYSchema_NumberKind::UnsignedInteger},
    {"int", PLYSchema_ScalarType::Int, 4, PLYSchema_NumberKind::SignedInteger},
    {"int32", PLYSchema_ScalarType::Int, 4, PLYSchema_NumberKind::SignedInteger},
    {"uint", PLYSchema_ScalarType::UInt, 4, PLYSchema_NumberKind::UnsignedInteger},
    {"float", PLYSchema_ScalarType::Float, 4, PLYSchema_NumberKind::Float},
    {"float32", PLYSchema_ScalarType::Float, 4, PLYSchema_NumberKind::Float},
    {"int8", PLYSchema_ScalarType::Undefined, 1, PLYSchema_NumberKind::SignedInteger},
    {"int16", PLYSchema_ScalarType::Undefined, 2, PLYSchema_NumberKind::SignedInteger},
    {"uint16", PLYSchema_ScalarType::Undefined, 2, PLYSchema_NumberKind::UnsignedInteger},
    {"uint32", PLYSchema_ScalarType::Undefined, 4, PLYSchema_NumberKind::UnsignedInteger},
    {"double", PLYSchema_ScalarType::Undefined, 8, PLYSchema_NumberKind::Float},
    {"float64", PLYSchema_ScalarType::Undefined, 8, PLYSchema_NumberKind::Float},
};

// The row of the word; null for a word that names no type.
const PLYSchema_TypeKeyword* PLYSchema_FindTypeKeyword (const char* theWord, std::size_t theSize);

// The width of a slot type's values in a binary body; 0 for Undefined.
uint32_t PLYSchema_TypeWidth (PLYSchema_ScalarType theType);

} // namespace internal
} // namespace morvi
