#pragma once

#include "schema/PLYBase_EntityVisitor.hpp"
#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_ValueList.hpp"

#include <cstdint>
#include <utility>

namespace morvi {
namespace internal {

// One record of a "multi_texture_face" element.
class PLYSchema_MultyTextureFace final : public PLYSchema_BaseEntity
{
public:
    // Provided rather than defaulted: a record is made for every one read,
    // and a defaulted constructor would have it cleared whole first.
    PLYSchema_MultyTextureFace() {}

    PLYSchema_MultyTextureFace (const PLYSchema_MultyTextureFace& theOther)
        : PLYSchema_BaseEntity(),
          FirstValue (theOther.FirstValue),
          SecondValue (theOther.SecondValue),
          ListValues (theOther.ListValues)
    {}

    PLYSchema_MultyTextureFace (PLYSchema_MultyTextureFace&& theOther) noexcept
        : PLYSchema_BaseEntity(),
          FirstValue (theOther.FirstValue),
          SecondValue (theOther.SecondValue),
          ListValues (std::move (theOther.ListValues))
    {}

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }

    int32_t FirstValue = 0;
    int32_t SecondValue = 0;
    PLYSchema_ValueList<int32_t> ListValues;
};

} // namespace internal
} // namespace morvi
