/*
 * Reads a slot's type keyword, then steps to the following line, so that repeated calls walk the
 * text line by line.
 */
#include "header/ReadScalarProperty.hpp"

#include "header/ReadWord.hpp"

namespace morvi {
namespace internal {

PLYSchema_ScalarType ReadScalarProperty (const boost::string_view& theText,
                                         const PLYRM_ElementDeclaration& theDeclaration,
                                         uint64_t& theIndex)
{
    if (theIndex >= theText.size()) {
        return PLYSchema_ScalarType::Undefined;
    }
    const Base_String aType = ReadWord (theText, theIndex);
    // From 0, "property float x" and its terminator leave theIndex at 13 after ReadWord, and
    // NextLine makes it 17.
    if (theIndex < theText.size()) {
        theIndex = theDeclaration.NextLine (theText, theIndex);
    }
    return ScalarTypeFromKeyword (aType);
}

} // namespace internal
} // namespace morvi
