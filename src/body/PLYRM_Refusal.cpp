/*
 * Keeps the first reason why an element cannot be handled and throws it on demand. The public
 * noting methods choose the wording and the error kind for their case and end in Note, those about
 * a property by way of NoteProperty; Note alone writes the state. ThrowIfSet then turns the kept
 * message and place into a PLYRM_ReadError, so noting and throwing can lie apart.
 */
#include "body/PLYRM_Refusal.hpp"

#include "body/PLYRM_BodyMessage.hpp"
#include "schema/PLYSchema_Words.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

void PLYRM_Refusal::ThrowIfSet() const
{
    // The reason stays set after the throw, so a second call throws it again.
    if (myIsSet) {
        throw PLYRM_ReadError (myMessage, myPlace);
    }
}

void PLYRM_Refusal::NoteNoFormat (const PLYSchema_Element& theElement)
{
    // The -1 says that the reason concerns the whole element, so the place keeps the element's
    // offset and gets no property.
    Note (PLYRM_BodyMessage::NoFormat (theElement), PLY_ErrorKind::UnsupportedFormat, theElement, -1);
}

void PLYRM_Refusal::NoteUnbound (const PLYSchema_Element& theElement, const char* theSlotName, int theSlotNumber,
                                 PLYSchema_Format theFormat, bool theIsComment)
{
    Note (PLYRM_BodyMessage::Unbound (theElement, theSlotName, theSlotNumber, theFormat, theIsComment),
          PLY_ErrorKind::UnsupportedLayout,
          theElement, -1);
}

void PLYRM_Refusal::NoteNoReader (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                                  const Base_String& theTypeWord, PLYSchema_Format theFormat)
{
    NoteProperty (theElement, theProperty, theTypeKind, PLYSchema_Text (theTypeWord), "no reader", theFormat);
}

void PLYRM_Refusal::NoteNoScalarReader (const PLYSchema_Element& theElement, int32_t theProperty,
                                        PLYSchema_Format theFormat, bool theReadsFloat)
{
    // The full declared type is shown, since a list can stand where a scalar is wanted and its
    // ValueType word would name just the item type.
    const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (theProperty)];
    NoteProperty (theElement, theProperty, "type", PLYSchema_DeclaredType (aProperty), "no reader", theFormat,
                  PLYRM_BodyMessage::ScalarRemedy (aProperty, theReadsFloat, theFormat));
}

void PLYRM_Refusal::NoteNotList (const PLYSchema_Element& theElement, int32_t theProperty,
                                 PLYSchema_Format theFormat)
{
    const Base_String& aWord = theElement.Properties[static_cast<std::size_t> (theProperty)].ValueType.Word;
    NoteProperty (theElement, theProperty, "type", PLYSchema_Text (aWord), "no list reader", theFormat);
}

void PLYRM_Refusal::NoteNoWidth (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                                 const Base_String& theTypeWord, PLYSchema_Format theFormat)
{
    NoteProperty (theElement, theProperty, theTypeKind, PLYSchema_Text (theTypeWord), "no known width", theFormat);
}

void PLYRM_Refusal::NoteNoCount (const PLYSchema_Element& theElement, int32_t theProperty,
                                 const Base_String& theTypeWord, PLYSchema_Format theFormat)
{
    NoteProperty (theElement, theProperty, "count type", PLYSchema_Text (theTypeWord), "no count reader", theFormat);
}

void PLYRM_Refusal::NoteRedeclared (const PLYSchema_Element& theElement)
{
    Note (PLYRM_BodyMessage::Redeclared (theElement), PLY_ErrorKind::UnsupportedLayout, theElement, -1);
}

void PLYRM_Refusal::Note (const std::string& theMessage, PLY_ErrorKind theKind,
                          const PLYSchema_Element& theElement, int32_t theProperty)
{
    // Later reasons are dropped, so the order of the builder's checks decides which one the error
    // names.
    if (myIsSet) {
        return;
    }
    myIsSet = true;
    myMessage = theMessage;
    myPlace.Kind = theKind;
    myPlace.Element = PLYSchema_Text (theElement.Name);
    myPlace.Offset = theElement.Offset;
    // Indices count from 0 and the place counts from 1: theProperty 2 gives Property 3. The
    // element's offset set above is replaced by that of the property's line.
    if (theProperty >= 0) {
        const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (theProperty)];
        myPlace.Property = theProperty + 1;
        myPlace.PropertyName = PLYSchema_Text (aProperty.Name);
        myPlace.PropertyType = PLYSchema_DeclaredType (aProperty);
        myPlace.Offset = aProperty.LineOffset;
    }
}

void PLYRM_Refusal::NoteProperty (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                                  const std::string& theType, const char* theWhat, PLYSchema_Format theFormat,
                                  const std::string& theRemedy)
{
    // The remedy is joined with no separator, so it has to bring its own; it is empty unless the
    // caller passes one.
    Note (PLYRM_BodyMessage::PropertyRefused (theElement, theProperty, theTypeKind, theType, theWhat, theFormat)
              + theRemedy,
          PLY_ErrorKind::UnsupportedType, theElement, theProperty);
}

} // namespace internal
} // namespace morvi
