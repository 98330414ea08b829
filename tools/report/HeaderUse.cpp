/*
 * Builds a description of a parsed header in which each element and property says what becomes of
 * it. Describe first marks all properties as passed over, then lets the slot plan and after it the
 * refusal overwrite that, so the later step wins. The lines for comments go in last, because the
 * steps before them reach a property by its declared index, which an inserted line would shift.
 */
#include "tools/report/HeaderUse.hpp"

#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_PropertyPlan.hpp"
#include "schema/PLYSchema_SlotNames.hpp"
#include "schema/PLYSchema_Words.hpp"

#include <algorithm>
#include <cstddef>

namespace morviply {

namespace {

using namespace morvi::internal;
using morvi::Base_String;

// What the reader does with each property on a slot's line, as the
// element's plan says: the slot's name where it is read, or why not.
void SetSlotUses (const PLYSchema_Element& theElement, HeaderUse::Element& theDescribed)
{
    // The plan has an entry for each declared property, in the same order as the properties
    // already listed, so one index serves both.
    const PLYSchema_PropertyPlan aPlan = PLYSchema_PropertyPlan::Of (theElement);
    const PLYSchema_SlotNames aSlots = PLYSchema_SlotNames::Of (theElement);
    for (std::size_t i = 0; i < aPlan.size(); ++i) {
        const int32_t aSlotIndex = aPlan[i].Slot;
        // No slot takes this property, so it keeps the "passed over" it was given when listed.
        if (aSlotIndex < 0 || static_cast<std::size_t> (aSlotIndex) >= aSlots.size()) {
            continue;
        }
        const std::size_t aSlot = static_cast<std::size_t> (aSlotIndex);
        HeaderUse::Property& aProperty = theDescribed.Properties[i];
        if (aPlan[i].IsRead()) {
            aProperty.Use = aSlots[aSlot].Name;
            continue;
        }
        // Bound but not read: Slot names the binding, while Use stays "passed over".
        aProperty.Slot = aSlots[aSlot].Name;
        switch (aSlots[aSlot].Need) {
        case PLYSchema_SlotNeed::IfList:
            aProperty.Reason = std::string ("a scalar line stands where ") + aSlots[aSlot].Phrase
                               + " is read: the line is passed over and " + aSlots[aSlot].Phrase + " stays empty";
            break;
        case PLYSchema_SlotNeed::Color:
            aProperty.Reason = "bound to " + aProperty.Slot + ", but the vertices take no colour from it";
            break;
        case PLYSchema_SlotNeed::Always:
            // Left unbound, which refuses the element with records.
            break;
        }
    }
}

// A comment line where a slot's line stands takes the slot and holds no
// value: it is listed in its place among the property lines, since the
// refusal that follows names a slot that the property lines seem to fill.
void AddSlotComments (const PLYSchema_Element& theElement, HeaderUse::Element& theListing)
{
    const PLYSchema_SlotNames aSlots = PLYSchema_SlotNames::Of (theElement);
    // Goes from the last slot to the first, so that an insertion moves only lines of later slots,
    // and two comments in a row keep their order. The smaller of the two sizes bounds the index
    // into both lists.
    for (std::size_t aSlot = std::min (aSlots.size(), theElement.SlotComments.size()); aSlot-- > 0;) {
        if (!theElement.SlotComments[aSlot]) {
            continue;
        }
        // The place is the number of earlier slots that a property fills. With properties in slots
        // 0 and 2 and a comment in slot 1, only slot 0 counts, so the comment goes in at index 1,
        // between the two.
        std::size_t aBefore = 0;
        for (std::size_t j = 0; j < aSlot && j < theElement.SlotProperties.size(); ++j) {
            aBefore += theElement.SlotProperties[j] >= 0 ? 1 : 0;
        }
        HeaderUse::Property aComment;
        aComment.Name = "(comment line)";
        aComment.Type = "comment";
        aComment.Use = "passed over";
        aComment.Slot = aSlots[aSlot].Name;
        aComment.Reason = std::string ("a comment line takes the line of ") + aSlots[aSlot].Phrase
                          + ", which no property line then declares";
        aComment.IsComment = true;
        theListing.Properties.insert (theListing.Properties.begin() + static_cast<std::ptrdiff_t> (aBefore), aComment);
    }
}

HeaderUse::Element Describe (const PLYSchema_Element& theElement, const std::optional<HeaderUse::Refusal>& theRefusal)
{
    HeaderUse::Element anElement;
    anElement.Name = PLYSchema_Text (theElement.Name);
    anElement.Count = theElement.Count;
    // Decided by the type of the object that the header model holds, not by comparing names here.
    const bool isOther = dynamic_cast<const PLYSchema_OtherElement*> (&theElement) != nullptr;
    anElement.Use = isOther ? "passed over" : "read";
    if (isOther) {
        anElement.Reason = "the reader reads no element of this name";
    }
    for (const PLYSchema_Property& aDeclared : theElement.Properties) {
        HeaderUse::Property aProperty;
        aProperty.Name = PLYSchema_Text (aDeclared.Name);
        aProperty.Type = PLYSchema_DeclaredType (aDeclared);
        aProperty.Use = "passed over";
        anElement.Properties.push_back (aProperty);
    }
    SetSlotUses (theElement, anElement);

    if (!theRefusal || theElement.Count <= 0) {
        AddSlotComments (theElement, anElement);
        return anElement;
    }
    // Only an element with records is refused.
    if (theRefusal->Offset == theElement.Offset) {
        anElement.Use = "refused";
        anElement.Reason = theRefusal->Message;
    }
    for (std::size_t i = 0; i < theElement.Properties.size(); ++i) {
        if (theElement.Properties[i].LineOffset == theRefusal->Offset) {
            anElement.Properties[i].Use = "refused";
            anElement.Properties[i].Reason = theRefusal->Message;
            anElement.Use = "refused";
            // Counted from 1 in declared order: index 2 is reported as property 3.
            anElement.Reason = "property " + std::to_string (i + 1) + " cannot be read";
        }
    }
    AddSlotComments (theElement, anElement);
    return anElement;
}

} // namespace

HeaderUse HeaderUse::Make (const PLYSchema_Header& theHeader, const std::optional<Refusal>& theRefusal)
{
    HeaderUse aUse;
    aUse.Format = PLYSchema_FormatWord (theHeader.Format);
    for (const std::shared_ptr<PLYSchema_Element>& aSection : theHeader.Sections) {
        // Each element is offered the same refusal, and its offsets decide whether it takes it.
        aUse.Elements.push_back (Describe (*aSection, theRefusal));
    }
    return aUse;
}

} // namespace morviply
