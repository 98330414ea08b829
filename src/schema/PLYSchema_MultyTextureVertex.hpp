#pragma once

#include "schema/PLYBase_EntityVisitor.hpp"
#include "schema/PLYSchema_BaseEntity.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// One record of a "multi_texture_vertex" element.
class PLYSchema_MultyTextureVertex final : public PLYSchema_BaseEntity
{
public:
    // Provided rather than defaulted: a record is made for every one read,
    // and a defaulted constructor would have it cleared whole first.
    PLYSchema_MultyTextureVertex() {}

    PLYSchema_MultyTextureVertex (const PLYSchema_MultyTextureVertex& theOther)
        : PLYSchema_BaseEntity(),
          FirstValue (theOther.FirstValue),
          SecondValue (theOther.SecondValue),
          ThirdValue (theOther.ThirdValue)
    {}

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }

    int32_t FirstValue = 0;
    float SecondValue = 0.0f;
    float ThirdValue = 0.0f;
};

} // namespace internal
} // namespace morvi
