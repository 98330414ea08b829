#pragma once

#include "host/Base_Allocator.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace morvi {
namespace internal {

// The list of values a record carries for a list property: a growable
// contiguous array whose handle is one pointer. The count and the capacity
// stand in the block, ahead of the items, and a list that never held an
// item has no block at all. A face record is made for every face read and
// its lists hold a few items or none: a vector's three words per list would
// make up most of the record and most of the memory a large mesh takes.
// Storage comes from the host allocator. A list holds at most 2^32 - 1
// items.
template <class T>
class PLYSchema_ValueList
{
    static_assert (std::is_trivially_copyable<T>::value, "items are copied as bytes");

    struct Header
    {
        uint32_t Size;
        uint32_t Capacity;
    };
    // Items start right after the header, at an offset of 8 bytes.
    static_assert (alignof (T) <= sizeof (Header), "items must be able to follow the header");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    PLYSchema_ValueList() noexcept = default;

    PLYSchema_ValueList (std::initializer_list<T> theItems) { assign (theItems.begin(), theItems.end()); }

    // The copy takes room for exactly the items it holds.
    PLYSchema_ValueList (const PLYSchema_ValueList& theOther)
    {
        if (!theOther.empty()) {
            myBlock = Allocate (theOther.size());
            std::memcpy (Items(), theOther.Items(), theOther.size() * sizeof (T));
            myBlock->Size = theOther.myBlock->Size;
        }
    }

    PLYSchema_ValueList (PLYSchema_ValueList&& theOther) noexcept : myBlock (theOther.myBlock) { theOther.myBlock = nullptr; }

    PLYSchema_ValueList& operator= (const PLYSchema_ValueList& theOther)
    {
        if (this != &theOther) {
            PLYSchema_ValueList aCopy (theOther);
            swap (aCopy);
        }
        return *this;
    }

    PLYSchema_ValueList& operator= (PLYSchema_ValueList&& theOther) noexcept
    {
        PLYSchema_ValueList aTaken (std::move (theOther));
        swap (aTaken);
        return *this;
    }

    ~PLYSchema_ValueList()
    {
        if (myBlock) {
            Release (myBlock);
        }
    }

    void swap (PLYSchema_ValueList& theOther) noexcept { std::swap (myBlock, theOther.myBlock); }

    std::size_t size() const noexcept { return myBlock ? myBlock->Size : 0; }
    std::size_t capacity() const noexcept { return myBlock ? myBlock->Capacity : 0; }
    bool empty() const noexcept { return size() == 0; }
    static constexpr std::size_t max_size() noexcept { return std::numeric_limits<uint32_t>::max(); }

    T* data() noexcept { return myBlock ? Items() : nullptr; }
    const T* data() const noexcept { return myBlock ? Items() : nullptr; }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }

    T& operator[] (std::size_t theIndex) noexcept { return Items()[theIndex]; }
    const T& operator[] (std::size_t theIndex) const noexcept { return Items()[theIndex]; }

    // Makes room for theCount items in all, exactly; never shrinks.
    void reserve (std::size_t theCount)
    {
        if (theCount > capacity()) {
            Reallocate (theCount);
        }
    }

    void push_back (const T& theValue)
    {
        if (!myBlock || myBlock->Size == myBlock->Capacity) {
            // theValue may be an item of this list: it is read before the
            // old block goes.
            const T aValue = theValue;
            Reallocate (Grown (size() + 1));
            Items()[myBlock->Size++] = aValue;
            return;
        }
        Items()[myBlock->Size++] = theValue;
    }

    // New items are value-initialised.
    void resize (std::size_t theCount)
    {
        reserve (theCount);
        if (theCount > size()) {
            std::fill (end(), data() + theCount, T());
        }
        if (myBlock) {
            myBlock->Size = static_cast<uint32_t> (theCount);
        }
    }

    void clear() noexcept
    {
        if (myBlock) {
            myBlock->Size = 0;
        }
    }

    template <class InputIt>
    void assign (InputIt theFirst, InputIt theLast)
    {
        PLYSchema_ValueList aList;
        for (; theFirst != theLast; ++theFirst) {
            aList.push_back (*theFirst);
        }
        swap (aList);
    }

    void assign (std::initializer_list<T> theItems) { assign (theItems.begin(), theItems.end()); }

    friend bool operator== (const PLYSchema_ValueList& theLeft, const PLYSchema_ValueList& theRight)
    {
        return std::equal (theLeft.begin(), theLeft.end(), theRight.begin(), theRight.end());
    }
    friend bool operator!= (const PLYSchema_ValueList& theLeft, const PLYSchema_ValueList& theRight)
    {
        return !(theLeft == theRight);
    }

private:
    T* Items() const noexcept { return reinterpret_cast<T*> (myBlock + 1); }

    // Doubling, as a vector grows, but from 4 items.
    std::size_t Grown (std::size_t theNeeded) const
    {
        const std::size_t aDoubled = std::min (2 * capacity(), max_size());
        return std::max ({theNeeded, aDoubled, std::size_t (4)});
    }

    static Header* Allocate (std::size_t theCapacity)
    {
        if (theCapacity > max_size() || theCapacity > (std::numeric_limits<std::size_t>::max() - sizeof (Header)) / sizeof (T)) {
            throw std::length_error ("PLYSchema_ValueList: more items than a list holds");
        }
        void* aBlock = Base_Allocator<unsigned char>().allocate (sizeof (Header) + theCapacity * sizeof (T));
        Header* aHeader = static_cast<Header*> (aBlock);
        aHeader->Size = 0;
        aHeader->Capacity = static_cast<uint32_t> (theCapacity);
        return aHeader;
    }

    static void Release (Header* theBlock) noexcept
    {
        Base_Allocator<unsigned char>().deallocate (reinterpret_cast<unsigned char*> (theBlock), 0);
    }

    void Reallocate (std::size_t theCapacity)
    {
        Header* aBlock = Allocate (theCapacity);
        if (myBlock) {
            std::memcpy (aBlock + 1, Items(), myBlock->Size * sizeof (T));
            aBlock->Size = myBlock->Size;
            Release (myBlock);
        }
        myBlock = aBlock;
    }

    Header* myBlock = nullptr;
};

} // namespace internal
} // namespace morvi
