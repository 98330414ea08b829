#include "reader/PLY_ReaderImpl.hpp"

#include "conversion/PLYGGeom_ITSConverter.hpp"
#include "header/PLYRM_HeaderBytes.hpp"
#include "reader/PLYRM_FileReader.hpp"

#include "host/Base_IFStream.hpp"
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/ModelData_Part.hpp"
#include "host/ModelData_PolyRepresentation.hpp"

namespace morvi {
namespace internal {

namespace {

// ReadFile's share of a whole import, in percent; Transfer takes the rest.
constexpr float theReadShare = 95.0f;

// The host catalogue's code for the kind of data that Transfer produces.
constexpr int32_t thePolyDataKind = 112;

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
    PLYRM_FileReader aReader (ProgressStatus(), aData, PLYRM_HeaderBytes::SearchedSize (aData, aLength), aLength, &mySet);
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
