#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace morvi {
namespace internal {

// "vertex": x, y, z, then red, green, blue, bound to the first six property
// lines by position. Slot order for SlotProperties: X, Y, Z, Red, Green,
// Blue.
class PLYSchema_VertexLayout : public PLYSchema_Element
{
public:
    PLYSchema_ScalarType XType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType YType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType ZType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType RedType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType GreenType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType BlueType = PLYSchema_ScalarType::Undefined;

    // True when the vertices carry a colour: the red, green and blue slots
    // are bound, in this order after z, to three scalar properties of
    // integer types. Otherwise the three properties are passed over like any
    // property beyond the slots. Inline, so that a program that lists a
    // header shows the reader's own decision.
    bool ReadsColor() const
    {
        if (SlotProperties.size() < 6) {
            return false;
        }
        for (const PLYSchema_ScalarType aType : {RedType, GreenType, BlueType}) {
            if (aType == PLYSchema_ScalarType::Undefined || aType == PLYSchema_ScalarType::Float) {
                return false;
            }
        }
        for (std::size_t aSlot = 3; aSlot < 6; ++aSlot) {
            const int32_t aProperty = SlotProperties[aSlot];
            if (aProperty <= SlotProperties[aSlot - 1] || static_cast<std::size_t> (aProperty) >= Properties.size()
                || Properties[static_cast<std::size_t> (aProperty)].IsList) {
                return false;
            }
        }
        return true;
    }

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }
};

} // namespace internal
} // namespace morvi
