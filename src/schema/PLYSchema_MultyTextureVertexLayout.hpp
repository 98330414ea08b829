#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

namespace morvi {
namespace internal {

// "multi_texture_vertex": three scalars. Slot order for SlotProperties:
// First, Second, Third.
class PLYSchema_MultyTextureVertexLayout : public PLYSchema_Element
{
public:
    PLYSchema_ScalarType FirstType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType SecondType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType ThirdType = PLYSchema_ScalarType::Undefined;

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }
};

} // namespace internal
} // namespace morvi
