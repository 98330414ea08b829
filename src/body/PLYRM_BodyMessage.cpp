/*
 * Puts together the messages about a file's body, mostly from shared pieces: ElementPart names the
 * element, PropertyPart the property and its type, and What says what went wrong at a failure
 * place. Failure joins all three, while the refusals add their own wording to the first one or
 * two. The functions keep no state and only return strings. Record, property and item indexes come
 * in counted from 0 and are written counted from 1.
 */
#include "body/PLYRM_BodyMessage.hpp"

#include "schema/PLYSchema_TypeKeywords.hpp"
#include "schema/PLYSchema_Words.hpp"

namespace morvi {
namespace internal {

std::string PLYRM_BodyMessage::Failure (const PLYSchema_Element& theElement, int64_t theRecord,
                                        const PLYRM_FailurePlace& thePlace)
{
    // Record 2 of an element "vertex" with a Count of 8 gives: Element "vertex", record 3 of 8.
    std::string aPlace = ElementPart (theElement) + ", record " + std::to_string (theRecord + 1) + " of "
                         + std::to_string (theElement.Count);
    // A negative property index means that the place is known no closer than the record; the
    // property part is left out and What falls back to its general sentence.
    if (thePlace.Property >= 0) {
        const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (thePlace.Property)];
        aPlace += PropertyPart (theElement, thePlace.Property, "type", PLYSchema_DeclaredType (aProperty));
    }
    return aPlace + ": " + What (thePlace);
}

std::string PLYRM_BodyMessage::NoFormat (const PLYSchema_Element& theElement)
{
    return ElementPart (theElement) + ": the header declares no known format";
}

// The slot number comes in already counted from 1, unlike the property indexes.
std::string PLYRM_BodyMessage::Unbound (const PLYSchema_Element& theElement, const char* theSlotName,
                                        int theSlotNumber, PLYSchema_Format theFormat, bool theIsComment)
{
    if (theIsComment) {
        return ElementPart (theElement) + ": no property line declares " + theSlotName + ": line "
               + std::to_string (theSlotNumber)
               + " of the element is a comment line, which takes the slot as a property line would; move the "
                 "comment above the \"element\" line";
    }
    return ElementPart (theElement) + ": no property line declares " + theSlotName + " (line "
           + std::to_string (theSlotNumber) + " of the element), so it has no reader in format "
           + PLYSchema_FormatWord (theFormat);
}

std::string PLYRM_BodyMessage::PropertyRefused (const PLYSchema_Element& theElement, int32_t theProperty,
                                                const char* theTypeKind, const std::string& theTypeWord,
                                                const char* theWhat, PLYSchema_Format theFormat)
{
    return ElementPart (theElement) + PropertyPart (theElement, theProperty, theTypeKind, theTypeWord) + ": "
           + theWhat + " in format " + PLYSchema_FormatWord (theFormat);
}

// The result is either empty or starts with a semicolon, so it can be appended to a finished
// message without being tested.
std::string PLYRM_BodyMessage::ScalarRemedy (const PLYSchema_Property& theProperty, bool theReadsFloat,
                                             PLYSchema_Format theFormat)
{
    if (theProperty.IsList) {
        return std::string();
    }
    // The keywords of the table's rows that a slot can read: those of one
    // slot type, or of every slot type.
    const auto Keywords = [] (bool theOnlyFloat) {
        std::string aList;
        for (const PLYSchema_TypeKeyword& aKeyword : PLYSchema_TypeKeywords) {
            // A row of type Undefined holds a keyword that no slot reads, so it is not offered as
            // a remedy.
            if (aKeyword.Type == PLYSchema_ScalarType::Undefined
                || (theOnlyFloat && aKeyword.Type != PLYSchema_ScalarType::Float)) {
                continue;
            }
            aList += std::string (aList.empty() ? "" : ", ") + "\"" + aKeyword.Text + "\"";
        }
        return aList;
    };
    // Tested before the format: a type that is Undefined has no reader in ASCII either, so the
    // advice below to write the file as ASCII would not help.
    if (theProperty.ValueType.Type == PLYSchema_ScalarType::Undefined) {
        return "; the slots read only the types " + Keywords (false) + ", so write this property as one of them";
    }
    // In ASCII a float slot takes the text of any slot type, so only the other formats limit it to
    // float.
    if (theReadsFloat && theFormat != PLYSchema_Format::Ascii) {
        return "; in a binary file this slot reads only " + Keywords (true)
               + ", so write these values as float, or write the file as ASCII, where the slot reads any of the "
                 "slot types";
    }
    return std::string();
}

std::string PLYRM_BodyMessage::Redeclared (const PLYSchema_Element& theElement)
{
    return ElementPart (theElement) + ": declared again with other properties";
}

std::string PLYRM_BodyMessage::ValueCut (uint64_t theWidth)
{
    return "The data ends inside a " + std::to_string (theWidth) + "-byte value";
}

std::string PLYRM_BodyMessage::PassOverFailed (const std::string& theElement, const std::string& theProperty,
                                               const char* theWhat)
{
    return "Element \"" + theElement + "\", property \"" + theProperty + "\": " + theWhat;
}

std::string PLYRM_BodyMessage::ElementPart (const PLYSchema_Element& theElement)
{
    return "Element \"" + PLYSchema_Text (theElement.Name) + "\"";
}

std::string PLYRM_BodyMessage::PropertyPart (const PLYSchema_Element& theElement, int32_t theProperty,
                                             const char* theTypeKind, const std::string& theTypeWord)
{
    // The index is not checked here, so it must name a property of the element.
    const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (theProperty)];
    return ", property " + std::to_string (theProperty + 1) + " \"" + PLYSchema_Text (aProperty.Name) + "\" of "
           + theTypeKind + " \"" + theTypeWord + "\"";
}

std::string PLYRM_BodyMessage::What (const PLYRM_FailurePlace& thePlace)
{
    if (thePlace.Property < 0) {
        return "the record does not read as its element declares";
    }
    std::string aValue;
    switch (thePlace.Where) {
    case PLYRM_FailurePlace::Part::Value:
        aValue = "the value";
        break;
    case PLYRM_FailurePlace::Part::ListCount:
        aValue = "the list count";
        break;
    case PLYRM_FailurePlace::Part::ListItem:
        // Item 2 with an ItemCount of 5 reads "item 3 of 5 of the list".
        aValue = "item " + std::to_string (thePlace.Item + 1) + " of " + std::to_string (thePlace.ItemCount)
                 + " of the list";
        break;
    }
    // Comes before the end-of-data test: when both flags are set, the message tells of the lost
    // step and not of the missing data.
    if (thePlace.OutOfStep) {
        return "the record does not read as its element declares: the read went out of step with the declared "
               "properties, and stopped in " + aValue + " " + thePlace.Token;
    }
    if (thePlace.DataEnds) {
        return std::string ("the data ends ") + (thePlace.DataEndsInside ? "inside " : "before ") + aValue;
    }
    return aValue + " " + thePlace.Token + " does not convert";
}

} // namespace internal
} // namespace morvi
