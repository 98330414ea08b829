#include "reader/PLY_ReaderImpl.hpp"

#include "conversion/PLYGGeom_ITSConverter.hpp"
#include "reader/PLYRM_FileReader.hpp"

#include "host/Base_IFStream.hpp"
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/ModelData_Part.hpp"
#include "host/ModelData_PolyRepresentation.hpp"

#include <cstring>

namespace morvi {
namespace internal {

namespace {

// ReadFile's share of a whole import, in percent; Transfer takes the rest.
constexpr float theReadShare = 95.0f;

// The host catalogue's code for the kind of data that Transfer produces.
constexpr int32_t thePolyDataKind = 112;

// The header is searched only up to the first zero byte: a text header holds
// none, and past it lies a binary body.
uint64_t TextSize (const char* theData, uint64_t theLength)
{
    const void* aZero = std::memchr (theData, 0, static_cast<std::size_t> (theLength));
    return aZero ? static_cast<uint64_t> (static_cast<const char*> (aZero) - theData) : theLength;
}

} // namespace

PLY_ReaderImpl::~PLY_ReaderImpl() = default;

bool PLY_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    // A cancellation made while the host opens the file is seen when the
    // open returns: at the first record, after the header is parsed.
    const Base_IFStream aStream (thePath, true);
    if (!aStream.IsOpen()) {
        return false;
    }
    mySet = PLYSchema_IndexedTriangleSet();
    const char* aData = aStream.MMapData();
    const uint64_t aLength = aStream.MMapSize();
    // The pipeline polls, and reports to, a copy of the reader's status,
    // which is one status with it.
    PLYRM_FileReader aReader (ProgressStatus(), aData, TextSize (aData, aLength), aLength, &mySet);
    return aReader.Read();
}

bool PLY_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    const ModelData_IndexedTriangleSet aSet = PLYGGeom_ITSConverter::Convert (mySet);
    const ModelData_PolyRepresentation aRepresentation (aSet);
    const ModelData_Part aPart (aRepresentation, Base_UTF16String());
    theModel.AddRoot (aPart);
    return true;
}

float PLY_ReaderImpl::ReadShareOfProgress() const
{
    return theReadShare;
}

Base_List<int32_t> PLY_ReaderImpl::ProducedDataKinds() const
{
    return Base_List<int32_t> {thePolyDataKind};
}

} // namespace internal
} // namespace morvi
