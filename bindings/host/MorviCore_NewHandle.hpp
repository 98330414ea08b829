// The native objects behind the host's managed handles, built in host
// allocator blocks like the plug-in's binding objects.
#pragma once

#include "MorviPLY_BindingObjects.hpp"

#include <new>
#include <utility>

namespace morvi {
namespace internal {

// A new T, or std::bad_alloc when the host allocator has no block for it:
// the managed caller gets its language's out-of-memory error rather than a
// handle on nothing.
template <class T, class... Args>
T* NewHandle (Args&&... theArgs)
{
    T* anObject = NewBindingObject<T> (std::forward<Args> (theArgs)...);
    if (!anObject) {
        throw std::bad_alloc();
    }
    return anObject;
}

} // namespace internal
} // namespace morvi
