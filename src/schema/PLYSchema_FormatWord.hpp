#pragma once

#include "schema/PLYSchema_Format.hpp"

#include <cstddef>
#include <cstring>

namespace morvi {
namespace internal {

// A body format and the word that names it on the header's format line.
struct PLYSchema_FormatKeyword
{
    PLYSchema_Format Format;
    const char* Text;
};

// The one table of format words, from which the header parser matches the
// format line and messages and listings name the format.
inline constexpr PLYSchema_FormatKeyword PLYSchema_FormatKeywords[] = {
    {PLYSchema_Format::Ascii, "ascii"},
    {PLYSchema_Format::BinaryBigEndian, "binary_big_endian"},
    {PLYSchema_Format::BinaryLittleEndian, "binary_little_endian"},
};

// The format's word as a header writes it; "undefined" for Undefined.
inline const char* PLYSchema_FormatWord (PLYSchema_Format theFormat)
{
    for (const PLYSchema_FormatKeyword& aKeyword : PLYSchema_FormatKeywords) {
        if (aKeyword.Format == theFormat) {
            return aKeyword.Text;
        }
    }
    return "undefined";
}

// The format a word names, matched exactly (length and bytes, case
// sensitive); Undefined for any other word.
inline PLYSchema_Format PLYSchema_FormatFromWord (const char* theWord, std::size_t theSize)
{
    for (const PLYSchema_FormatKeyword& aKeyword : PLYSchema_FormatKeywords) {
        if (std::strlen (aKeyword.Text) == theSize && std::memcmp (theWord, aKeyword.Text, theSize) == 0) {
            return aKeyword.Format;
        }
    }
    return PLYSchema_Format::Undefined;
}

} // namespace internal
} // namespace morvi
