/*
 * Pairs allocation and release on the host allocator for derived objects, with Delete as a virtual
 * way to destroy them.
 */
#include "host/Base_HandledObject.hpp"

#include "host/Morvi_Memory.hpp"

#include <new>

namespace morvi {

Base_HandledObject::~Base_HandledObject() = default;

void Base_HandledObject::Delete()
{
    // RefCount is not consulted here, and no member may be touched afterwards.
    delete this;
}

void* Base_HandledObject::operator new (std::size_t theSize)
{
    void* aBlock = morvi_malloc (theSize);
    if (!aBlock) {
        throw std::bad_alloc();
    }
    return aBlock;
}

void Base_HandledObject::operator delete (void* theBlock) noexcept
{
    morvi_free (theBlock);
}

} // namespace morvi
