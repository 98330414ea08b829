#pragma once

#include "schema/PLYBase_EntityVisitor.hpp"

#include "host/Base_HandledObject.hpp"

namespace morvi {
namespace internal {

// Base of the header model and of the records read from the body.
class PLYSchema_BaseEntity : public Base_HandledObject
{
public:
    // Calls the visitor's Visit for the entity's own class; the base does
    // nothing.
    virtual void Accept (PLYBase_EntityVisitor& theVisitor) const { (void) theVisitor; }

protected:
    PLYSchema_BaseEntity() = default;
};

} // namespace internal
} // namespace morvi
