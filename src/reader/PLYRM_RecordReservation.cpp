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
                                                  uint64_t theRecordsRead, uint64_t theBytesRead,
                                                  uint64_t theBytesLeft)
    : myTarget (theTarget), myRecordsRead (theRecordsRead), myBytesRead (theBytesRead), myBytesLeft (theBytesLeft)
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

uint64_t PLYRM_RecordReservation::RecordsToCome (const PLYSchema_Element& theElement) const
{
    const uint64_t aCount = theElement.Count > 0 ? static_cast<uint64_t> (theElement.Count) : 0;
    if (myBytesRead == 0 || myRecordsRead >= aCount) {
        return 0;
    }
    // An estimate, in floating point: the product of the two counts may
    // not fit in 64 bits.
    const double aFitting =
        static_cast<double> (myBytesLeft) * static_cast<double> (myRecordsRead) / static_cast<double> (myBytesRead);
    return std::min<uint64_t> (aCount - myRecordsRead, static_cast<uint64_t> (std::min (aFitting, 9.0e18)));
}

template <class Record>
void PLYRM_RecordReservation::Reserve (Base_List<Record>& theList, const PLYSchema_Element& theElement) const
{
    theList.reserve (theList.size() + static_cast<std::size_t> (RecordsToCome (theElement)));
}

} // namespace internal
} // namespace morvi
