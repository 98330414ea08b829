#pragma once

#include "host/Base_NoCopy.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstddef>
#include <cstdint>

namespace morvi {

// Base of the host's reference-counted objects. `new` and `delete` of every
// derived class go through the host allocator.
class MORVICORE_EXPORT Base_HandledObject : public Base_NoCopy
{
public:
    virtual ~Base_HandledObject();

    // Destroys an object made with `new`.
    virtual void Delete();

    static void* operator new (std::size_t theSize);
    static void operator delete (void* theBlock) noexcept;

    int32_t RefCount() const { return myRefCount; }

protected:
    Base_HandledObject() : myRefCount (0) {}

    int32_t myRefCount;
};

} // namespace morvi
