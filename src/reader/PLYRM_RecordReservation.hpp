#pragma once

#include "schema/PLYBase_VoidEntityVisitor.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// Makes room in the collected set, before an element is read, for the
// records it declares, so that the lists of a file whose data is all there
// never have to grow. A declared count alone never makes the set allocate:
// room is made for no more records than the rest of the data can hold at
// the fewest bytes a record can take, and for no more than
// MemoryPerDataByte bytes of records per byte of data left, so that however
// a file lies about its counts, what is set aside stays in proportion to
// the file.
class PLYRM_RecordReservation : public PLYBase_VoidEntityVisitor
{
public:
    // A binary triangle of int indices takes 13 bytes in the file and 88 as
    // a record: room for it up front, but not for a record per byte of the
    // data.
    static constexpr uint64_t MemoryPerDataByte = 8;

    // `theBytesLeft`: the bytes of the data from where the element begins.
    PLYRM_RecordReservation (PLYSchema_IndexedTriangleSet& theTarget, PLYSchema_Format theFormat,
                             uint64_t theBytesLeft);

    using PLYBase_VoidEntityVisitor::Visit;
    void Visit (const PLYSchema_VertexLayout& theLayout) override;
    void Visit (const PLYSchema_MultyTextureVertexLayout& theLayout) override;
    void Visit (const PLYSchema_MultyTextureFaceLayout& theLayout) override;
    void Visit (const PLYSchema_FaceLayout& theLayout) override;

    // The fewest bytes a record of the element can take in the body; 0 when
    // its records may take none.
    static uint64_t SmallestRecord (const PLYSchema_Element& theElement, PLYSchema_Format theFormat);

private:
    template <class Record>
    void Reserve (Base_List<Record>& theList, const PLYSchema_Element& theElement) const;

    PLYSchema_IndexedTriangleSet& myTarget;
    PLYSchema_Format myFormat;
    uint64_t myBytesLeft;
};

} // namespace internal
} // namespace morvi
