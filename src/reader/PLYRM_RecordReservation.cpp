#include "reader/PLYRM_RecordReservation.hpp"

#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include <algorithm>
#include <cstddef>

namespace morvi {
namespace internal {

PLYRM_RecordReservation::PLYRM_RecordReservation (PLYSchema_IndexedTriangleSet& theTarget,
                                                  PLYSchema_Format theFormat, uint64_t theBytesLeft)
    : myTarget (theTarget), myFormat (theFormat), myBytesLeft (theBytesLeft)
{}

void PLYRM_RecordReservation::Visit (const PLYSchema_VertexLayout& theLayout)
{
    Reserve (myTarget.Vertices, theLayout);
}

void PLYRM_RecordReservation::Visit (const PLYSchema_MultyTextureVertexLayout& theLayout)
{
    Reserve (myTarget.MultyTextureVertices, theLayout);
}

void PLYRM_RecordReservation::Visit (const PLYSchema_MultyTextureFaceLayout& theLayout)
{
    Reserve (myTarget.MultyTextureFaces, theLayout);
}

void PLYRM_RecordReservation::Visit (const PLYSchema_FaceLayout& theLayout)
{
    Reserve (myTarget.Faces, theLayout);
}

uint64_t PLYRM_RecordReservation::SmallestRecord (const PLYSchema_Element& theElement, PLYSchema_Format theFormat)
{
    const uint64_t aProperties = theElement.Properties.size();
    if (theFormat == PLYSchema_Format::Ascii) {
        // Every property is at least one token of one byte, and tokens are
        // apart by at least one byte.
        return aProperties == 0 ? 0 : 2 * aProperties - 1;
    }
    // A scalar takes its width, a list at least its count; a type of no
    // known width is taken as none.
    uint64_t aBytes = 0;
    for (const PLYSchema_Property& aProperty : theElement.Properties) {
        aBytes += aProperty.IsList ? aProperty.CountType.Width : aProperty.ValueType.Width;
    }
    return aBytes;
}

template <class Record>
void PLYRM_RecordReservation::Reserve (Base_List<Record>& theList, const PLYSchema_Element& theElement) const
{
    const uint64_t aRecordBytes = SmallestRecord (theElement, myFormat);
    if (theElement.Count <= 0 || aRecordBytes == 0) {
        return;
    }
    const uint64_t aFitting = myBytesLeft / aRecordBytes;
    const uint64_t anAffordable = myBytesLeft / sizeof (Record) * MemoryPerDataByte;
    const std::size_t aRecords =
        static_cast<std::size_t> (std::min ({static_cast<uint64_t> (theElement.Count), aFitting, anAffordable}));
    // Many elements of one kind must not each make the list move for a few
    // records more: beyond the first, room grows at least twofold.
    if (theList.size() + aRecords > theList.capacity()) {
        theList.reserve (std::max (theList.size() + aRecords, 2 * theList.size()));
    }
}

} // namespace internal
} // namespace morvi
