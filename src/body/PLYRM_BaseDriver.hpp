#pragma once

#include "body/PLYRM_RecordPlan.hpp"
#include "body/PLYRM_SpaceSkipper.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_BaseEntity.hpp"

#include "host/Base_ProgressScope.hpp"

#include <memory>
#include <utility>

namespace morvi {
namespace internal {

// Reads the records of one element kind from the body.
class PLYRM_BaseDriver
{
public:
    explicit PLYRM_BaseDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper)
        : mySkipper (std::move (theSkipper))
    {}
    virtual ~PLYRM_BaseDriver() = default;

    // Fills `theRecord` (made by this driver's CreateEntity) from the source,
    // passes the separators after it, and advances `theScope` by one unit.
    virtual void Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
                       const Base_ProgressScope& theScope) const = 0;

    // A new empty record of the driver's kind, from the host allocator.
    virtual std::shared_ptr<PLYSchema_BaseEntity> CreateEntity() const = 0;

    // Which declared properties a record's slots read, and how.
    virtual const PLYRM_RecordPlan& Plan() const = 0;

protected:
    const PLYRM_SpaceSkipper& Skipper() const { return *mySkipper; }

private:
    std::shared_ptr<PLYRM_SpaceSkipper> mySkipper;
};

} // namespace internal
} // namespace morvi
