#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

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

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }
};

} // namespace internal
} // namespace morvi
