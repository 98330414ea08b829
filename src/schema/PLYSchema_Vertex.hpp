#pragma once

#include "schema/PLYBase_EntityVisitor.hpp"
#include "schema/PLYSchema_BaseEntity.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// One record of a "vertex" element. Colours are kept as read, unscaled.
class PLYSchema_Vertex final : public PLYSchema_BaseEntity
{
public:
    // Provided rather than defaulted: a record is made for every one read,
    // and a defaulted constructor would have it cleared whole first.
    PLYSchema_Vertex() {}

    // Records are copied into the collected set; the copy's reference count
    // starts at zero like any new object's.
    PLYSchema_Vertex (const PLYSchema_Vertex& theOther)
        : PLYSchema_BaseEntity(),
          X (theOther.X), Y (theOther.Y), Z (theOther.Z),
          Red (theOther.Red), Green (theOther.Green), Blue (theOther.Blue),
          HasColor (theOther.HasColor)
    {}

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    int32_t Red = 0;      // meaningful only when HasColor is true
    int32_t Green = 0;
    int32_t Blue = 0;
    bool HasColor = false;
};

} // namespace internal
} // namespace morvi
