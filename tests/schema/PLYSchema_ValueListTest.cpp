/*
 * Checks the list that holds property values: its growth, copies, moves, and behaviour when memory
 * runs out. Capacity doubles from 4 when items are appended, while a reserve or a copy gets
 * exactly the room it needs. Much of the testing lies around 65534 items, where the list changes
 * the width of its stored count and capacity. Counting and IsCounting build and check long lists
 * whose items equal their indices, and FailingAllocations makes allocations fail within a scope.
 */
#include "schema/PLYSchema_ValueList.hpp"

#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <utility>

namespace morvi {
namespace internal {
namespace {

using Ints = PLYSchema_ValueList<int32_t>;

// Every morvi_malloc after the first theSkip fails while this lives.
class FailingAllocations
{
public:
    explicit FailingAllocations (long long theSkip) { morvi_fail_allocations (theSkip, -1); }
    // Ends the failures with the scope, so the checks that follow can allocate again.
    ~FailingAllocations() { morvi_fail_allocations (-1, 0); }
};

TEST (PLYSchema_ValueList, IsOnePointerAndAnEmptyListHoldsNoBlock)
{
    static_assert (sizeof (Ints) == sizeof (void*), "the handle is one pointer");
    // The allocation counter is compared after a copy, a move and an assignment of empty lists:
    // none of them may allocate.
    const unsigned long long aBefore = morvi_allocation_count();
    Ints anEmpty;
    Ints aCopy (anEmpty);
    Ints aMoved (std::move (anEmpty));
    aCopy = aMoved;
    EXPECT_EQ (morvi_allocation_count(), aBefore);
    EXPECT_EQ (aCopy.data(), nullptr);
    EXPECT_EQ (aCopy.begin(), aCopy.end());
    EXPECT_EQ (aCopy.size(), 0u);
}

TEST (PLYSchema_ValueList, GrowsKeepingItsItemsAlsoWhenAnItemOfItsOwnIsAppended)
{
    Ints aList;
    for (int32_t i = 0; i < 100; ++i) {
        aList.push_back (i);
        // The list is full before every reallocation: the item appended
        // must be read before its block goes.
        aList.push_back (aList[0]);
    }
    ASSERT_EQ (aList.size(), 200u);
    for (std::size_t i = 0; i < aList.size(); ++i) {
        // Each pass appends i and then item 0, which is 0. Item 6 is therefore 3 and item 7 is 0.
        EXPECT_EQ (aList[i], i % 2 == 0 ? static_cast<int32_t> (i / 2) : 0) << "item " << i;
    }
}

TEST (PLYSchema_ValueList, CopyIsExactAndOwnsItsItemsAndMoveLeavesTheSourceEmpty)
{
    Ints anOriginal;
    anOriginal.reserve (64);
    anOriginal.assign ({4, 5, 6});
    // Makes sure of spare room after the assignment, so that the copy's capacity of 3 shows it is
    // sized by the items and not by the source's block.
    anOriginal.reserve (64);

    Ints aCopy (anOriginal);
    EXPECT_EQ (aCopy, (Ints {4, 5, 6}));
    EXPECT_EQ (aCopy.capacity(), 3u);
    // Written after the copy was made: a shared block would show 40 in the copy too.
    anOriginal[0] = 40;
    EXPECT_EQ (aCopy[0], 4);

    Ints aMoved (std::move (anOriginal));
    EXPECT_TRUE (anOriginal.empty());
    EXPECT_EQ (aMoved, (Ints {40, 5, 6}));
    aMoved = std::move (aCopy);
    EXPECT_EQ (aMoved, (Ints {4, 5, 6}));
    EXPECT_TRUE (aCopy.empty());

    // Items added by a resize are zero, not whatever the block held.
    aMoved.resize (5);
    EXPECT_EQ (aMoved, (Ints {4, 5, 6, 0, 0}));
    aMoved.clear();
    EXPECT_TRUE (aMoved.empty());
}

// The items of a list of theCount, 0, 1, 2...
Ints Counting (std::size_t theCount)
{
    // Appends without reserving, so the capacity is a doubled one: 32768 items fill their block
    // exactly, while 70000 leave room in one of 131072.
    Ints aList;
    for (std::size_t i = 0; i < theCount; ++i) {
        aList.push_back (static_cast<int32_t> (i));
    }
    return aList;
}

::testing::AssertionResult IsCounting (const Ints& theList, std::size_t theCount)
{
    // Compared first, so that the loop never reads past the end of a shorter list.
    if (theList.size() != theCount) {
        return ::testing::AssertionFailure() << "size " << theList.size() << ", expected " << theCount;
    }
    for (std::size_t i = 0; i < theCount; ++i) {
        if (theList[i] != static_cast<int32_t> (i)) {
            return ::testing::AssertionFailure() << "item " << i << " is " << theList[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// A list of up to 65534 items keeps its count and capacity in 16 bits; a
// longer one in 32, and it switches when it grows past that.
TEST (PLYSchema_ValueList, GrowingPastTheShortHeaderKeepsTheItemsAndTheDoubling)
{
    Ints aList;
    std::size_t aCapacity = 0;
    for (int32_t i = 0; i < 140000; ++i) {
        aList.push_back (i);
        if (aList.capacity() != aCapacity) {
            // The capacities run 4, 8, 16 up to 262144, the first to hold 140000 items. The step
            // from 32768 to 65536 crosses the 16-bit limit and must double like the others.
            EXPECT_EQ (aList.capacity(), aCapacity == 0 ? 4u : 2 * aCapacity) << "after " << i + 1 << " items";
            aCapacity = aList.capacity();
        }
    }
    EXPECT_EQ (aCapacity, 262144u);
    EXPECT_TRUE (IsCounting (aList, 140000));

    // Full at the last capacity of the short header; the item appended is
    // one of its own.
    Ints aFull = Counting (32768);
    ASSERT_EQ (aFull.capacity(), 32768u);
    // The argument refers into the block being replaced, and the header changes width in the same
    // step. The value 32767 has to survive both.
    aFull.push_back (aFull[32767]);
    EXPECT_EQ (aFull.capacity(), 65536u);
    EXPECT_EQ (aFull[32768], 32767);
    aFull.resize (32768);
    EXPECT_TRUE (IsCounting (aFull, 32768));
}

TEST (PLYSchema_ValueList, ReserveAtEitherSideOfTheLongHeaderIsExact)
{
    // The last capacity of the short header, the first of the long one, and one well beyond.
    for (const std::size_t aReserved : {std::size_t (65534), std::size_t (65535), std::size_t (100000)}) {
        SCOPED_TRACE (aReserved);
        Ints aList {0, 1, 2};
        aList.reserve (aReserved);
        EXPECT_EQ (aList.capacity(), aReserved);
        EXPECT_TRUE (IsCounting (aList, 3));
        // Filling the reserved room must not reallocate; only the item after it doubles the
        // capacity, for example from 65534 to 131068.
        for (std::size_t i = 3; i < aReserved; ++i) {
            aList.push_back (static_cast<int32_t> (i));
        }
        EXPECT_EQ (aList.capacity(), aReserved);
        aList.push_back (static_cast<int32_t> (aReserved));
        EXPECT_EQ (aList.capacity(), 2 * aReserved);
        EXPECT_TRUE (IsCounting (aList, aReserved + 1));

        aList.clear();
        EXPECT_TRUE (aList.empty());
        EXPECT_EQ (aList.capacity(), 2 * aReserved);
        // The cleared block still holds the old 0, 1, 2...; the second item must come back as 0,
        // not as the 1 left there.
        aList.resize (2);
        EXPECT_EQ (aList, (Ints {0, 0}));
        aList.push_back (7);
        EXPECT_EQ (aList, (Ints {0, 0, 7}));
    }
}

TEST (PLYSchema_ValueList, CopiesOfLongListsAreExact)
{
    for (const std::size_t aCount : {std::size_t (65534), std::size_t (65535), std::size_t (70000)}) {
        SCOPED_TRACE (aCount);
        const Ints anOriginal = Counting (aCount);
        Ints aCopy (anOriginal);
        // The source of 70000 items has room for 131072, yet its copy has room for 70000 only.
        EXPECT_EQ (aCopy.capacity(), aCount);
        EXPECT_TRUE (IsCounting (aCopy, aCount));
        aCopy[0] = -1;
        EXPECT_EQ (anOriginal[0], 0);
        // Assigns over a list that already holds items, the first of them changed to -1, which
        // must be overwritten.
        aCopy = anOriginal;
        EXPECT_TRUE (IsCounting (aCopy, aCount));
    }

    // A few items left in a large block copy into a short one.
    Ints aShrunk = Counting (70000);
    aShrunk.resize (3);
    const Ints aCopy (aShrunk);
    EXPECT_EQ (aCopy, (Ints {0, 1, 2}));
    EXPECT_EQ (aCopy.capacity(), 3u);
}

TEST (PLYSchema_ValueList, FailedAllocationLeavesTheListAsItWas)
{
    Ints aList {1, 2, 3, 4};
    // The list has to be full, or the append below would need no allocation and could not fail.
    ASSERT_EQ (aList.size(), aList.capacity());
    {
        const FailingAllocations aFailing (0);
        EXPECT_THROW (aList.push_back (5), std::bad_alloc);
        EXPECT_THROW (aList.reserve (10), std::bad_alloc);
        EXPECT_THROW ({ const Ints aCopy (aList); }, std::bad_alloc);
    }
    // Allocation works again here, so the error comes from the length asked for and not from a
    // lack of memory.
    EXPECT_THROW (aList.reserve (Ints::max_size() + 1), std::length_error);
    EXPECT_EQ (aList, (Ints {1, 2, 3, 4}));
    // The list is not only unchanged but still usable after the failures.
    aList.push_back (5);
    EXPECT_EQ (aList, (Ints {1, 2, 3, 4, 5}));

    // Growing past the short header.
    Ints aFull = Counting (32768);
    {
        const FailingAllocations aFailing (0);
        EXPECT_THROW (aFull.push_back (0), std::bad_alloc);
    }
    // The old block must be kept until the new one is there: capacity and items are those from
    // before the append.
    EXPECT_EQ (aFull.capacity(), 32768u);
    EXPECT_TRUE (IsCounting (aFull, 32768));
}

} // namespace
} // namespace internal
} // namespace morvi
