#pragma once

#include "schema/PLYBase_EntityVisitor.hpp"
#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_ValueList.hpp"

#include <cstdint>
#include <utility>

namespace morvi {
namespace internal {

// One record of a "face" element.
class PLYSchema_Face final : public PLYSchema_BaseEntity
{
public:
    // Provided rather than defaulted: a record is made for every one read,
    // and a defaulted constructor would have it cleared whole first.
    PLYSchema_Face() {}

    // A deep copy: the copy owns lists of its own.
    PLYSchema_Face (const PLYSchema_Face& theOther)
        : PLYSchema_BaseEntity(),
          Indices (theOther.Indices),
          SecondListValues (theOther.SecondListValues),
          ThirdListValues (theOther.ThirdListValues)
    {}

    // Lets a list of faces grow without copying every face's lists.
    PLYSchema_Face (PLYSchema_Face&& theOther) noexcept
        : PLYSchema_BaseEntity(),
          Indices (std::move (theOther.Indices)),
          SecondListValues (std::move (theOther.SecondListValues)),
          ThirdListValues (std::move (theOther.ThirdListValues))
    {}

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }

    PLYSchema_ValueList<int32_t> Indices;          // vertex indices, in file order
    PLYSchema_ValueList<float> SecondListValues;   // items of the second list, if declared
    PLYSchema_ValueList<float> ThirdListValues;    // items of the third list, if declared
};

} // namespace internal
} // namespace morvi
