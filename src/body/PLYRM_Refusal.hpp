#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"

#include "host/Base_Allocator.hpp"

#include "PLY_ErrorPlace.hpp"

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// Why an element's records cannot be read or passed over, found while its
// driver or skipper is built. The first reason noted is kept. An element
// without records is never refused, so the builders note reasons and throw
// only for elements that have records.
class PLYRM_Refusal
{
public:
    bool IsSet() const { return myIsSet; }

    // Throws PLYRM_ReadError with the reason, when one was noted; its place
    // names the kind, the element and the property, and as the offset the
    // line of the property or of the element. The header line is the read's
    // to add: the refusal does not see the header's text.
    void ThrowIfSet() const;

    // The header names no known body format.
    void NoteNoFormat (const PLYSchema_Element& theElement);

    // No property line fills the slot `theSlotName`, the `theSlotNumber`-th
    // line of the element (a comment line there, or too few lines).
    // `theIsComment` when a comment line there took the slot.
    void NoteUnbound (const PLYSchema_Element& theElement, const char* theSlotName, int theSlotNumber,
                      PLYSchema_Format theFormat, bool theIsComment);

    // The property's `theTypeKind` ("count type", "item type") has no reader
    // in the format.
    void NoteNoReader (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                       const Base_String& theTypeWord, PLYSchema_Format theFormat);

    // A scalar slot whose property, as declared ("list uchar int" for a
    // list), has no reader in the format; `theReadsFloat` for a slot read
    // as a float (a coordinate), whose rule the message then says.
    void NoteNoScalarReader (const PLYSchema_Element& theElement, int32_t theProperty, PLYSchema_Format theFormat,
                             bool theReadsFloat);

    // A list slot whose line declares a scalar.
    void NoteNotList (const PLYSchema_Element& theElement, int32_t theProperty, PLYSchema_Format theFormat);

    // A binary body cannot be passed over a value of unknown width.
    void NoteNoWidth (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                      const Base_String& theTypeWord, PLYSchema_Format theFormat);

    // A binary list whose count type is not an integer type.
    void NoteNoCount (const PLYSchema_Element& theElement, int32_t theProperty, const Base_String& theTypeWord,
                      PLYSchema_Format theFormat);

    // An element of a name already seen, declaring other properties.
    void NoteRedeclared (const PLYSchema_Element& theElement);

private:
    void Note (const std::string& theMessage, PLY_ErrorKind theKind, const PLYSchema_Element& theElement,
               int32_t theProperty);
    void NoteProperty (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                       const std::string& theType, const char* theWhat, PLYSchema_Format theFormat,
                       const std::string& theRemedy = std::string());

    bool myIsSet = false;
    std::string myMessage;
    PLY_ErrorPlace myPlace;
};

} // namespace internal
} // namespace morvi
