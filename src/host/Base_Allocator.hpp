// A standard allocator over the host allocator, and the host's string, list
// and shared-object helpers built on it.
#pragma once

#include "host/Morvi_Memory.hpp"

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace morvi {

template <class T>
class Base_Allocator
{
public:
    using value_type = T;

    Base_Allocator() noexcept = default;
    template <class U>
    Base_Allocator (const Base_Allocator<U>&) noexcept {}

    // Throws std::bad_alloc when the host allocator answers null.
    T* allocate (std::size_t theCount)
    {
        if (theCount > std::numeric_limits<std::size_t>::max() / sizeof (T)) {
            throw std::bad_alloc();
        }
        void* aBlock = morvi_malloc (theCount * sizeof (T));
        if (!aBlock) {
            throw std::bad_alloc();
        }
        return static_cast<T*> (aBlock);
    }

    void deallocate (T* theBlock, std::size_t) noexcept { morvi_free (theBlock); }

    template <class U>
    bool operator== (const Base_Allocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!= (const Base_Allocator<U>&) const noexcept { return false; }
};

// Host string: 8-bit characters in host-allocator storage.
using Base_String = std::basic_string<char, std::char_traits<char>, Base_Allocator<char>>;

// Host list: a growable contiguous array in host-allocator storage.
template <class T>
using Base_List = std::vector<T, Base_Allocator<T>>;

// A shared object made together with its ownership count in one block from
// the host allocator.
template <class T, class... Args>
std::shared_ptr<T> Base_MakeShared (Args&&... theArgs)
{
    return std::allocate_shared<T> (Base_Allocator<T>(), std::forward<Args> (theArgs)...);
}

} // namespace morvi
