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
// contiguous array whose handle is one pointer, to its first item. The count
// and the capacity stand in the block, ahead of the items, and a list that
// never held an item has no block at all. A face record is made for every
// face read and its lists hold a few items or none: a vector's three words
// per list would make up most of the record and most of the memory a large
// mesh takes. Storage comes from the host allocator. A list holds at most
// 2^32 - 1 items.
//
// A block with room for up to 65534 items starts with a 4-byte header, two
// 16-bit fields (count, capacity), and its items follow at once:
//     [Size Capacity | items...]
// A block with room for more has a 12-byte header, its 32-bit count and
// capacity and then the 4 bytes of a small header with both fields at
// theLargeMark:
//     [Size Capacity | theLargeMark theLargeMark | items...]
// With 8 bytes of header a triangle's three indices asked for 20 bytes, which
// the allocator serves from a 24-byte block; with 4 they ask for 16, one of
// its block sizes: a third less memory for the index lists of a triangle
// mesh, a tenth of all a large one takes. The handle points at the items and
// the 4 bytes right before them tell the two forms apart, so the items are
// found without reading a header. A large list's mark has a count as high as
// its capacity: it looks full, and an append to a small list with room stays
// one comparison.
template <class T>
class PLYSchema_ValueList
{
    static_assert (std::is_trivially_copyable<T>::value, "items are copied as bytes");

    struct SmallHeader
    {
        uint16_t Size;
        uint16_t Capacity;
    };

    struct LargeHeader
    {
        uint32_t Size;
        uint32_t Capacity;
        SmallHeader Mark;
    };

    static constexpr uint16_t theLargeMark = std::numeric_limits<uint16_t>::max();
    static constexpr std::size_t theSmallestLarge = theLargeMark;

    static_assert (sizeof (SmallHeader) == 4 && sizeof (LargeHeader) == 12, "headers are packed");
    // Items start right after a header, at an offset of 4 or 12 bytes.
    static_assert (alignof (T) <= 4, "items must be able to follow a header");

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
        const std::size_t aSize = theOther.size();
        if (aSize != 0) {
            myItems = Allocate (aSize, aSize);
            std::memcpy (myItems, theOther.myItems, aSize * sizeof (T));
        }
    }

    PLYSchema_ValueList (PLYSchema_ValueList&& theOther) noexcept : myItems (theOther.myItems) { theOther.myItems = nullptr; }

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
        if (myItems) {
            Release (myItems);
        }
    }

    void swap (PLYSchema_ValueList& theOther) noexcept { std::swap (myItems, theOther.myItems); }

    std::size_t size() const noexcept
    {
        if (!myItems) {
            return 0;
        }
        const SmallHeader& aHeader = Small (myItems);
        return aHeader.Capacity != theLargeMark ? aHeader.Size : Large (myItems).Size;
    }

    std::size_t capacity() const noexcept
    {
        if (!myItems) {
            return 0;
        }
        const SmallHeader& aHeader = Small (myItems);
        return aHeader.Capacity != theLargeMark ? aHeader.Capacity : Large (myItems).Capacity;
    }

    bool empty() const noexcept { return size() == 0; }
    static constexpr std::size_t max_size() noexcept { return std::numeric_limits<uint32_t>::max(); }

    T* data() noexcept { return myItems; }
    const T* data() const noexcept { return myItems; }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }

    T& operator[] (std::size_t theIndex) noexcept { return myItems[theIndex]; }
    const T& operator[] (std::size_t theIndex) const noexcept { return myItems[theIndex]; }

    // Makes room for theCount items in all, exactly; never shrinks.
    void reserve (std::size_t theCount)
    {
        if (theCount > capacity()) {
            Reallocate (theCount);
        }
    }

    void push_back (const T& theValue)
    {
        if (myItems) {
            SmallHeader& aHeader = Small (myItems);
            if (aHeader.Size < aHeader.Capacity) {
                myItems[aHeader.Size++] = theValue;
                return;
            }
        }
        Append (theValue);
    }

    // New items are value-initialised.
    void resize (std::size_t theCount)
    {
        reserve (theCount);
        if (theCount > size()) {
            std::fill (end(), data() + theCount, T());
        }
        if (myItems) {
            SetSize (myItems, theCount);
        }
    }

    void clear() noexcept
    {
        if (myItems) {
            SetSize (myItems, 0);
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
    static SmallHeader& Small (T* theItems) noexcept
    {
        return *reinterpret_cast<SmallHeader*> (reinterpret_cast<unsigned char*> (theItems) - sizeof (SmallHeader));
    }

    static LargeHeader& Large (T* theItems) noexcept
    {
        return *reinterpret_cast<LargeHeader*> (reinterpret_cast<unsigned char*> (theItems) - sizeof (LargeHeader));
    }

    static bool IsLarge (T* theItems) noexcept { return Small (theItems).Capacity == theLargeMark; }

    static void SetSize (T* theItems, std::size_t theSize) noexcept
    {
        if (IsLarge (theItems)) {
            Large (theItems).Size = static_cast<uint32_t> (theSize);
        } else {
            Small (theItems).Size = static_cast<uint16_t> (theSize);
        }
    }

    // Doubling, as a vector grows, but from 4 items.
    std::size_t Grown (std::size_t theNeeded) const
    {
        const std::size_t aDoubled = std::min (2 * capacity(), max_size());
        return std::max ({theNeeded, aDoubled, std::size_t (4)});
    }

    // push_back's own path appends to a small list with room; this one
    // takes the rest: no block yet, a full list, a large list.
    void Append (const T& theValue)
    {
        const std::size_t aSize = size();
        if (aSize == capacity()) {
            // theValue may be an item of this list: it is read before the
            // old block goes.
            const T aValue = theValue;
            Reallocate (Grown (aSize + 1));
            myItems[aSize] = aValue;
        } else {
            myItems[aSize] = theValue;
        }
        SetSize (myItems, aSize + 1);
    }

    // A block with room for theCapacity items whose first theSize items are
    // left for the caller to fill.
    static T* Allocate (std::size_t theCapacity, std::size_t theSize)
    {
        if (theCapacity >= theSmallestLarge) {
            return AllocateLarge (theCapacity, theSize);
        }
        void* aBlock = Base_Allocator<unsigned char>().allocate (sizeof (SmallHeader) + theCapacity * sizeof (T));
        SmallHeader* aHeader = static_cast<SmallHeader*> (aBlock);
        aHeader->Size = static_cast<uint16_t> (theSize);
        aHeader->Capacity = static_cast<uint16_t> (theCapacity);
        return reinterpret_cast<T*> (aHeader + 1);
    }

    static T* AllocateLarge (std::size_t theCapacity, std::size_t theSize)
    {
        if (theCapacity > max_size()
            || theCapacity > (std::numeric_limits<std::size_t>::max() - sizeof (LargeHeader)) / sizeof (T)) {
            throw std::length_error ("PLYSchema_ValueList: more items than a list holds");
        }
        void* aBlock = Base_Allocator<unsigned char>().allocate (sizeof (LargeHeader) + theCapacity * sizeof (T));
        LargeHeader* aHeader = static_cast<LargeHeader*> (aBlock);
        aHeader->Size = static_cast<uint32_t> (theSize);
        aHeader->Capacity = static_cast<uint32_t> (theCapacity);
        aHeader->Mark.Size = theLargeMark;
        aHeader->Mark.Capacity = theLargeMark;
        return reinterpret_cast<T*> (aHeader + 1);
    }

    static void Release (T* theItems) noexcept
    {
        const std::size_t aHeaderSize = IsLarge (theItems) ? sizeof (LargeHeader) : sizeof (SmallHeader);
        Base_Allocator<unsigned char>().deallocate (reinterpret_cast<unsigned char*> (theItems) - aHeaderSize, 0);
    }

    // The items move to a block of theCapacity items, at least as many as
    // the list holds.
    void Reallocate (std::size_t theCapacity)
    {
        const std::size_t aSize = size();
        T* anItems = Allocate (theCapacity, aSize);
        if (myItems) {
            std::memcpy (anItems, myItems, aSize * sizeof (T));
            Release (myItems);
        }
        myItems = anItems;
    }

    T* myItems = nullptr;
};

} // namespace internal
} // namespace morvi
