/*
 * Builds a type word from its text and its keyword table row.
 */
#include "schema/PLYSchema_TypeWord.hpp"

#include "schema/PLYSchema_TypeKeywords.hpp"

namespace morvi {
namespace internal {

PLYSchema_TypeWord PLYSchema_TypeWord::FromWord (const Base_String& theWord)
{
    PLYSchema_TypeWord aResult;
    aResult.Word = theWord;
    if (const PLYSchema_TypeKeyword* aKeyword = PLYSchema_FindTypeKeyword (theWord.data(), theWord.size())) {
        // "double" leaves Type Undefined but sets Width to 8, so Kind, not Type, tells an unknown
        // word apart.
        aResult.Type = aKeyword->Type;
        aResult.Width = aKeyword->Width;
        aResult.Kind = aKeyword->Kind;
    }
    return aResult;
}

} // namespace internal
} // namespace morvi
