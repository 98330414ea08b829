/*
 * Copies one element's declaration into its layout and finds its header lines by byte offset.
 * FillSlot asks PropertyAt which property a line declares, and NextLine gives the start of the
 * following line. PropertyAt and NextLine subtract Contents.data() from the view's pointer, so the
 * view must point into Contents.
 */
#include "header/PLYRM_ElementDeclaration.hpp"

#include "schema/PLYSchema_Words.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

void PLYRM_ElementDeclaration::Describe (PLYSchema_Element& theElement) const
{
    theElement.Count = Count;
    theElement.Name = Name;
    theElement.Offset = Offset;
    theElement.Properties = Properties;
}

int32_t PLYRM_ElementDeclaration::PropertyAt (const boost::string_view& theText, uint64_t theIndex) const
{
    if (theIndex >= theText.size()) {
        return -1;
    }
    // With theText at byte 40 of Contents and theIndex 18, this is 58.
    const uint64_t aLine = static_cast<uint64_t> (theText.data() - Contents.data()) + theIndex;
    for (std::size_t i = 0; i < Properties.size(); ++i) {
        if (Properties[i].LineOffset == aLine) {
            return static_cast<int32_t> (i);
        }
    }
    return -1;
}

void PLYRM_ElementDeclaration::FillSlot (const boost::string_view& theText, uint64_t theIndex,
                                         PLYSchema_Element& theElement) const
{
    const int32_t aProperty = PropertyAt (theText, theIndex);
    // Each call adds one entry to both slot lists, even past the end of the text, so their indices
    // stay matched.
    theElement.SlotProperties.push_back (aProperty);
    // NextLine can return an index beyond theText, where substr would throw.
    const boost::string_view aLine = theIndex < theText.size() ? theText.substr (theIndex) : boost::string_view();
    const bool isComment = aLine.starts_with ("comment") || aLine.starts_with ("obj_info");
    theElement.SlotComments.push_back (aProperty < 0 && isComment);
}

uint64_t PLYRM_ElementDeclaration::NextLine (const boost::string_view& theText, uint64_t theIndex) const
{
    const uint64_t aText = static_cast<uint64_t> (theText.data() - Contents.data());
    const uint64_t aTerminator = Contents.find (LineTerminator, aText + theIndex);
    if (aTerminator == boost::string_view::npos) {
        throw PLYRM_ReadError ("Missing line terminator in element \""
                                   + PLYSchema_Text (Name) + "\"",
                               aText + theIndex);
    }
    // Text at byte 40 and terminator at byte 57 give 18.
    return aTerminator + 1 - aText;
}

} // namespace internal
} // namespace morvi
