#pragma once

#include "body/PLYRM_DriverTable.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Header.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include "host/Base_ProgressScope.hpp"
#include "host/Base_ProgressStatus.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// One read of a PLY file's mapped contents into a collected set: header,
// driver table, then the body element by element, with progress weighted
// 5 / 2 / 93 and cancellation polled before every record.
class PLYRM_FileReader
{
public:
    // `theSize` is the number of bytes before the first zero byte;
    // `theLength` the number of bytes of the contents.
    PLYRM_FileReader (const Base_ProgressStatus& theStatus, const char* theData, uint64_t theSize,
                      uint64_t theLength, PLYSchema_IndexedTriangleSet* theTarget);

    // True when every element was gone through, false when cancelled. Errors
    // pass to the caller; the records stored before stay in the target.
    bool Read();

private:
    bool ReadBody (PLYRM_ByteSource& theSource, const PLYSchema_Header& theHeader,
                   const PLYRM_DriverTable& theTable, Base_ProgressScope& theScope);

    Base_ProgressStatus Status;
    const char* Data;
    uint64_t Size;
    uint64_t Length;
    PLYSchema_IndexedTriangleSet* Target;
};

} // namespace internal
} // namespace morvi
