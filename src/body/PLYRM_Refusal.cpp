#include "body/PLYRM_Refusal.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

namespace {

Base_String ElementPrefix (const PLYSchema_Element& theElement)
{
    return "Element \"" + theElement.Name + "\"";
}

// "Element "E": property N "NAME" of KIND "WORD"", N counted from 1.
Base_String PropertyPrefix (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                            const Base_String& theTypeWord)
{
    const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (theProperty)];
    return ElementPrefix (theElement) + ": property " + std::to_string (theProperty + 1).c_str() + " \""
           + aProperty.Name + "\" of " + theTypeKind + " \"" + theTypeWord + "\"";
}


} // namespace

void PLYRM_Refusal::ThrowIfSet() const
{
    if (myIsSet) {
        throw PLYRM_ReadError (std::string (myMessage.data(), myMessage.size()), myOffset);
    }
}

void PLYRM_Refusal::NoteNoFormat (const PLYSchema_Element& theElement)
{
    Note (ElementPrefix (theElement) + ": the header declares no known format", theElement.Offset);
}

void PLYRM_Refusal::NoteUnbound (const PLYSchema_Element& theElement, const char* theSlotName, int theSlotNumber,
                                 PLYSchema_Format theFormat)
{
    Note (ElementPrefix (theElement) + ": no property line declares " + theSlotName + " (line "
              + std::to_string (theSlotNumber).c_str() + " of the element), so it has no reader in format "
              + FormatWord (theFormat),
          theElement.Offset);
}

void PLYRM_Refusal::NoteNoReader (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                                  const Base_String& theTypeWord, PLYSchema_Format theFormat)
{
    NoteProperty (theElement, theProperty, theTypeKind, theTypeWord, "has no reader", theFormat);
}

void PLYRM_Refusal::NoteNotList (const PLYSchema_Element& theElement, int32_t theProperty,
                                 PLYSchema_Format theFormat)
{
    const Base_String& aWord = theElement.Properties[static_cast<std::size_t> (theProperty)].ValueType.Word;
    NoteProperty (theElement, theProperty, "type", aWord, "has no list reader", theFormat);
}

void PLYRM_Refusal::NoteNoWidth (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                                 const Base_String& theTypeWord, PLYSchema_Format theFormat)
{
    NoteProperty (theElement, theProperty, theTypeKind, theTypeWord, "has no known width", theFormat);
}

void PLYRM_Refusal::NoteNoCount (const PLYSchema_Element& theElement, int32_t theProperty,
                                 const Base_String& theTypeWord, PLYSchema_Format theFormat)
{
    NoteProperty (theElement, theProperty, "count type", theTypeWord, "is no integer type", theFormat);
}

void PLYRM_Refusal::NoteRedeclared (const PLYSchema_Element& theElement)
{
    Note (ElementPrefix (theElement) + " is declared again with other properties", theElement.Offset);
}

const char* PLYRM_Refusal::FormatWord (PLYSchema_Format theFormat)
{
    switch (theFormat) {
    case PLYSchema_Format::Ascii:
        return "ascii";
    case PLYSchema_Format::BinaryBigEndian:
        return "binary_big_endian";
    case PLYSchema_Format::BinaryLittleEndian:
        return "binary_little_endian";
    case PLYSchema_Format::Undefined:
        break;
    }
    return "undefined";
}

Base_String PLYRM_Refusal::DeclaredType (const PLYSchema_Property& theProperty)
{
    if (!theProperty.IsList) {
        return theProperty.ValueType.Word;
    }
    return "list " + theProperty.CountType.Word + " " + theProperty.ValueType.Word;
}

void PLYRM_Refusal::Note (const Base_String& theMessage, uint64_t theOffset)
{
    if (!myIsSet) {
        myIsSet = true;
        myMessage = theMessage;
        myOffset = theOffset;
    }
}

void PLYRM_Refusal::NoteProperty (const PLYSchema_Element& theElement, int32_t theProperty, const char* theTypeKind,
                                  const Base_String& theTypeWord, const char* theWhat, PLYSchema_Format theFormat)
{
    Note (PropertyPrefix (theElement, theProperty, theTypeKind, theTypeWord) + " " + theWhat + " in format "
              + FormatWord (theFormat),
          theElement.Properties[static_cast<std::size_t> (theProperty)].LineOffset);
}

} // namespace internal
} // namespace morvi
