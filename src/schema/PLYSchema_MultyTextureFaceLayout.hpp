#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_List.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

namespace morvi {
namespace internal {

// "multi_texture_face": two scalars and a list. Slot order for
// SlotProperties: First, Second, List.
class PLYSchema_MultyTextureFaceLayout : public PLYSchema_Element
{
public:
    PLYSchema_ScalarType FirstType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType SecondType = PLYSchema_ScalarType::Undefined;
    PLYSchema_List List;

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }
};

} // namespace internal
} // namespace morvi
