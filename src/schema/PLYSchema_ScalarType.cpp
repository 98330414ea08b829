/*
 * Reduces a type word to its slot type by a keyword table lookup.
 */
#include "schema/PLYSchema_ScalarType.hpp"

#include "schema/PLYSchema_TypeKeywords.hpp"

namespace morvi {
namespace internal {

PLYSchema_ScalarType ScalarTypeFromKeyword (const Base_String& theWord)
{
    const PLYSchema_TypeKeyword* aKeyword = PLYSchema_FindTypeKeyword (theWord.data(), theWord.size());
    // "double" has a row, yet it gives Undefined too.
    return aKeyword ? aKeyword->Type : PLYSchema_ScalarType::Undefined;
}

} // namespace internal
} // namespace morvi
