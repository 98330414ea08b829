// The objects that the bindings hand out take their storage from the host
// allocator, like every other object of the plug-in, so they are built in a
// block of it and released by hand rather than with new and delete.
#pragma once

#include "host/Morvi_Memory.hpp"

#include <new>
#include <utility>

namespace morvi {
namespace internal {

// A new T built from the arguments, or null when the host allocator has no
// block for it. Should the constructor throw, the block is given back before
// the exception passes on.
template <class T, class... Args>
T* NewBindingObject (Args&&... theArgs)
{
    void* aBlock = morvi_malloc (sizeof (T));
    if (!aBlock) {
        return nullptr;
    }
    try {
        return new (aBlock) T (std::forward<Args> (theArgs)...);
    } catch (...) {
        morvi_free (aBlock);
        throw;
    }
}

// Destroys an object from NewBindingObject and gives its block back; null is
// accepted and ignored.
template <class T>
void DeleteBindingObject (T* theObject) noexcept
{
    if (theObject) {
        theObject->~T();
        morvi_free (theObject);
    }
}

} // namespace internal
} // namespace morvi
