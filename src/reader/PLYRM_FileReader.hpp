#pragma once

#include "body/PLYRM_DriverTable.hpp"
#include "body/PLYRM_ElementSkipper.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Header.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include "host/Base_Allocator.hpp"
#include "host/Base_ProgressScope.hpp"
#include "host/Base_ProgressStatus.hpp"

#include <cstdint>
#include <memory>

namespace morvi {
namespace internal {

// One read of a PLY file's contents (the host's copy of the file in memory)
// into a collected set: header, driver table, then the body element by
// element, with progress weighted 5 / 2 / 93 and cancellation polled before
// every record.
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
    // One entry per section that the body goes through, that is up to the
    // last section that is read: the pass-over of an element of another
    // name; null where a driver reads the element instead.
    using SectionPassOvers = Base_List<std::shared_ptr<const PLYRM_ElementSkipper>>;

    bool ReadBody (PLYRM_ByteSource& theSource, const PLYSchema_Header& theHeader,
                   const PLYRM_DriverTable& theTable, const SectionPassOvers& thePassOvers,
                   Base_ProgressScope& theScope);

    Base_ProgressStatus myStatus;
    const char* myData;
    uint64_t mySize;
    uint64_t myLength;
    PLYSchema_IndexedTriangleSet* myTarget;
};

} // namespace internal
} // namespace morvi
