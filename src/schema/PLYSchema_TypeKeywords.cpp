/*
 * Searches the keyword table from its first row, by word or by slot type.
 */
#include "schema/PLYSchema_TypeKeywords.hpp"

#include <cstring>

namespace morvi {
namespace internal {

const PLYSchema_TypeKeyword* PLYSchema_FindTypeKeyword (const char* theWord, std::size_t theSize)
{
    for (const PLYSchema_TypeKeyword& aKeyword : PLYSchema_TypeKeywords) {
        // Comparing lengths first keeps memcmp within both texts, and "int" cannot match "int8".
        if (std::strlen (aKeyword.Text) == theSize && std::memcmp (theWord, aKeyword.Text, theSize) == 0) {
            return &aKeyword;
        }
    }
    return nullptr;
}

uint32_t PLYSchema_TypeWidth (PLYSchema_ScalarType theType)
{
    // Rows no slot reads carry Undefined, so the loop would stop at "int8" and return 1.
    if (theType == PLYSchema_ScalarType::Undefined) {
        return 0;
    }
    for (const PLYSchema_TypeKeyword& aKeyword : PLYSchema_TypeKeywords) {
        if (aKeyword.Type == theType) {
            return aKeyword.Width;
        }
    }
    return 0;
}

} // namespace internal
} // namespace morvi
