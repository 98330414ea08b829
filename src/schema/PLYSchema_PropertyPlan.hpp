#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_Property.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include "host/Base_Allocator.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace morvi {
namespace internal {

// How a record's value of a property (a list's items) is taken: by a
// slot's integer reader (its digits in ASCII), by a slot's float reader
// (the text up to a separator), or passed over.
enum class PLYSchema_Take
{
    PassedOver,
    Integer,
    Float
};

// When a slot reads the property on its line.
enum class PLYSchema_SlotNeed
{
    Always,    // every record needs it: a slot left without its line refuses the element
    Color,     // a vertex colour: the three are read together or not at all
    IfList     // a face's optional list: a scalar line is passed over
};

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
        const Rules aRules = RulesOf (theElement);
        const auto* aVertex = dynamic_cast<const PLYSchema_VertexLayout*> (&theElement);
        const bool isColorRead = aVertex && aVertex->ReadsColor();
        int32_t aLast = -1;
        for (std::size_t aSlot = 0; aSlot < aRules.Size && aSlot < theElement.SlotProperties.size(); ++aSlot) {
            const int32_t aProperty = theElement.SlotProperties[aSlot];
            if (aProperty < 0 || static_cast<std::size_t> (aProperty) >= aPlan.myUses.size()) {
                continue;
            }
            PLYSchema_PropertyUse& aUse = aPlan.myUses[static_cast<std::size_t> (aProperty)];
            aUse.Slot = static_cast<int32_t> (aSlot);
            const SlotRule& aRule = aRules.Begin[aSlot];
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

    // When the slot of `theElement`'s layout reads its line.
    static PLYSchema_SlotNeed NeedOf (const PLYSchema_Element& theElement, std::size_t theSlot)
    {
        const Rules aRules = RulesOf (theElement);
        return theSlot < aRules.Size ? aRules.Begin[theSlot].Need : PLYSchema_SlotNeed::Always;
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

    // The properties the slots read, in declaration order.
    Base_List<int32_t> Reads() const
    {
        Base_List<int32_t> aReads;
        for (std::size_t i = 0; i < myUses.size(); ++i) {
            if (myUses[i].IsRead()) {
                aReads.push_back (static_cast<int32_t> (i));
            }
        }
        return aReads;
    }

private:
    // How one slot of a layout takes its values, and when it reads its line.
    struct SlotRule
    {
        PLYSchema_Take Take;
        PLYSchema_SlotNeed Need;
    };

    struct Rules
    {
        const SlotRule* Begin;
        std::size_t Size;
    };

    // The slots of each layout in their slot order, as PLYSchema_SlotNames
    // names them; a list slot's take is that of its items (a count is always
    // taken as an integer).
    static Rules RulesOf (const PLYSchema_Element& theElement)
    {
        using T = PLYSchema_Take;
        using N = PLYSchema_SlotNeed;
        static constexpr SlotRule theVertex[] = {
            {T::Float, N::Always},   {T::Float, N::Always},   {T::Float, N::Always},
            {T::Integer, N::Color},  {T::Integer, N::Color},  {T::Integer, N::Color},
        };
        static constexpr SlotRule theFace[] = {
            {T::Integer, N::Always}, {T::Float, N::IfList}, {T::Float, N::IfList},
        };
        static constexpr SlotRule theMultyTextureVertex[] = {
            {T::Integer, N::Always}, {T::Float, N::Always}, {T::Float, N::Always},
        };
        static constexpr SlotRule theMultyTextureFace[] = {
            {T::Integer, N::Always}, {T::Integer, N::Always}, {T::Integer, N::Always},
        };
        if (dynamic_cast<const PLYSchema_VertexLayout*> (&theElement)) {
            return {theVertex, std::size (theVertex)};
        }
        if (dynamic_cast<const PLYSchema_FaceLayout*> (&theElement)) {
            return {theFace, std::size (theFace)};
        }
        if (dynamic_cast<const PLYSchema_MultyTextureVertexLayout*> (&theElement)) {
            return {theMultyTextureVertex, std::size (theMultyTextureVertex)};
        }
        if (dynamic_cast<const PLYSchema_MultyTextureFaceLayout*> (&theElement)) {
            return {theMultyTextureFace, std::size (theMultyTextureFace)};
        }
        return {nullptr, 0};
    }

    Base_List<PLYSchema_PropertyUse> myUses;
};

} // namespace internal
} // namespace morvi
