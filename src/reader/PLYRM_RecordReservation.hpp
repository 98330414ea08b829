#pragma once

#include "schema/PLYBase_VoidEntityVisitor.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// Makes room in the collected set, once the first records of an element
// have been read, for the records still to come: as many as the element
// declares, but no more than the rest of the data holds at the bytes per
// record seen so far. A file whose data is all there thus fills lists that
// grow once, early, to their final size; a count beyond the data makes
// room only for what the data can hold, never more than it could hold at
// the fewest bytes a record can take, so a declared count alone never makes
// the set allocate.
class PLYRM_RecordReservation : public PLYBase_VoidEntityVisitor
{
public:
    // Records read, by the lists' usual growth, before room is made.
    static constexpr int32_t SampleRecords = 1024;

    // `theRecordsRead` records of the element took `theBytesRead` bytes;
    // `theBytesLeft` bytes of data follow them.
    PLYRM_RecordReservation (PLYSchema_IndexedTriangleSet& theTarget, uint64_t theRecordsRead,
                             uint64_t theBytesRead, uint64_t theBytesLeft);

    using PLYBase_VoidEntityVisitor::Visit;
    void Visit (const PLYSchema_VertexLayout& theLayout) override;
    void Visit (const PLYSchema_MultyTextureVertexLayout& theLayout) override;
    void Visit (const PLYSchema_MultyTextureFaceLayout& theLayout) override;
    void Visit (const PLYSchema_FaceLayout& theLayout) override;

    // How many of the element's records may still come.
    uint64_t RecordsToCome (const PLYSchema_Element& theElement) const;

private:
    template <class Record>
    void Reserve (Base_List<Record>& theList, const PLYSchema_Element& theElement) const;

    PLYSchema_IndexedTriangleSet& myTarget;
    uint64_t myRecordsRead;
    uint64_t myBytesRead;
    uint64_t myBytesLeft;
};

} // namespace internal
} // namespace morvi
