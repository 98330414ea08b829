/*
 * Fills a list slot's count and item types from successive words, once the declaration confirms
 * that the current line is a list.
 */
#include "header/ReadListProperty.hpp"

#include "header/ReadWord.hpp"

namespace morvi {
namespace internal {

bool ReadListProperty (const boost::string_view& theText, PLYSchema_List& theList,
                       const PLYRM_ElementDeclaration& theDeclaration, uint64_t& theIndex)
{
    if (theIndex >= theText.size()) {
        return false;
    }
    const int32_t aProperty = theDeclaration.PropertyAt (theText, theIndex);
    // The sign is tested first because a negative aProperty would become a huge index into
    // Properties.
    if (aProperty < 0 || !theDeclaration.Properties[static_cast<std::size_t> (aProperty)].IsList) {
        theIndex = theDeclaration.NextLine (theText, theIndex);
        return false;
    }
    // From 0, "property list uchar int x" leaves theIndex at 12, 18 and 22 after the three reads.
    ReadWord (theText, theIndex);   // "list"
    const Base_String aCountType = ReadWord (theText, theIndex);
    const Base_String anItemType = ReadWord (theText, theIndex);
    // Without a space after the item type, theIndex is already 2^64 - 2, past the text, and there
    // is no line to step to.
    if (theIndex < theText.size()) {
        theIndex = theDeclaration.NextLine (theText, theIndex);
    }
    theList.CountType = ScalarTypeFromKeyword (aCountType);
    theList.ItemType = ScalarTypeFromKeyword (anItemType);
    return true;
}

} // namespace internal
} // namespace morvi
