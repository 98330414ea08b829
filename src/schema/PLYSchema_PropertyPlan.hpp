#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Property.hpp"
#include "schema/PLYSchema_SlotNames.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include "host/Base_Allocator.hpp"

#include <cstddef>
#include <cstdint>

namespace morvi {
namespace internal {

// What a record does with one declared property.
struct PLYSchema_PropertyUse
{
    int32_t Slot = -1;                              // the slot whose line declared it, or -1
    PLYSchema_Take Take = PLYSchema_Take::PassedOver;

    bool IsRead() const { return Take != PLYSchema_Take::PassedOver; }

    // Whether a binary list count of `theProperty` is taken as signed: a
    // slot's reader takes a 4-byte count as a signed value whatever its type;
    // a list passed over keeps the sign of its count type.
    bool IsCountSigned (const PLYSchema_Property& theProperty) const
    {
        return (IsRead() && theProperty.CountType.Width == 4)
               || theProperty.CountType.Kind == PLYSchema_NumberKind::SignedInteger;
    }
};

// The record plan of an element: for each declared property, in declaration
// order, whether a slot reads it and how, or that it is passed over. The one
// statement of which properties the readers take: the driver table is built
// from it, and the failure locator, the pass-overs and a program that lists
// a header read it. Inline, so that such a program shows the reader's own
// decision.
class PLYSchema_PropertyPlan
{
public:
    // The plan of a record of `theElement` as its layout reads it; every
    // property is passed over in an element that no layout reads. Binding is
    // by position: a slot reads the property on its line, and the properties
    // are read in declaration order, so a slot whose property does not stand
    // after those already read reads nothing.
    static PLYSchema_PropertyPlan Of (const PLYSchema_Element& theElement)
    {
        PLYSchema_PropertyPlan aPlan = PassedOver (theElement);
        const PLYSchema_SlotNames aSlots = PLYSchema_SlotNames::Of (theElement);
        const auto* aVertex = dynamic_cast<const PLYSchema_VertexLayout*> (&theElement);
        const bool isColorRead = aVertex && aVertex->ReadsColor();
        int32_t aLast = -1;
        for (std::size_t aSlot = 0; aSlot < aSlots.size() && aSlot < theElement.SlotProperties.size(); ++aSlot) {
            const int32_t aProperty = theElement.SlotProperties[aSlot];
            if (aProperty < 0 || static_cast<std::size_t> (aProperty) >= aPlan.myUses.size()) {
                continue;
            }
            PLYSchema_PropertyUse& aUse = aPlan.myUses[static_cast<std::size_t> (aProperty)];
            aUse.Slot = static_cast<int32_t> (aSlot);
            const PLYSchema_SlotName& aRule = aSlots[aSlot];
            const bool isAfterTheLast = aProperty > aLast;
            const bool isList = theElement.Properties[static_cast<std::size_t> (aProperty)].IsList;
            bool isRead = false;
            switch (aRule.Need) {
            case PLYSchema_SlotNeed::Always:
                isRead = isAfterTheLast;
                break;
            case PLYSchema_SlotNeed::Color:
                isRead = isColorRead;
                break;
            case PLYSchema_SlotNeed::IfList:
                isRead = isAfterTheLast && isList;
                break;
            }
            if (isRead) {
                aUse.Take = aRule.Take;
                aLast = aProperty;
            }
        }
        return aPlan;
    }

    // Every property passed over: an element that is not read.
    static PLYSchema_PropertyPlan PassedOver (const PLYSchema_Element& theElement)
    {
        PLYSchema_PropertyPlan aPlan;
        aPlan.myUses.resize (theElement.Properties.size());
        return aPlan;
    }

    std::size_t size() const { return myUses.size(); }
    const PLYSchema_PropertyUse& operator[] (std::size_t theProperty) const { return myUses[theProperty]; }

    // The property that the slot reads, or -1 when it reads none.
    int32_t ReadBy (std::size_t theSlot) const
    {
        for (std::size_t i = 0; i < myUses.size(); ++i) {
            if (myUses[i].IsRead() && myUses[i].Slot == static_cast<int32_t> (theSlot)) {
                return static_cast<int32_t> (i);
            }
        }
        return -1;
    }

private:
    Base_List<PLYSchema_PropertyUse> myUses;
};

} // namespace internal
} // namespace morvi
