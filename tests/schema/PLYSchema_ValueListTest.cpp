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
    ~FailingAllocations() { morvi_fail_allocations (-1, 0); }
};

TEST (PLYSchema_ValueList, IsOnePointerAndAnEmptyListHoldsNoBlock)
{
    static_assert (sizeof (Ints) == sizeof (void*), "the handle is one pointer");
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
        EXPECT_EQ (aList[i], i % 2 == 0 ? static_cast<int32_t> (i / 2) : 0) << "item " << i;
    }
}

TEST (PLYSchema_ValueList, CopyIsExactAndOwnsItsItemsAndMoveLeavesTheSourceEmpty)
{
    Ints anOriginal;
    anOriginal.reserve (64);
    anOriginal.assign ({4, 5, 6});
    anOriginal.reserve (64);

    Ints aCopy (anOriginal);
    EXPECT_EQ (aCopy, (Ints {4, 5, 6}));
    EXPECT_EQ (aCopy.capacity(), 3u);
    anOriginal[0] = 40;
    EXPECT_EQ (aCopy[0], 4);

    Ints aMoved (std::move (anOriginal));
    EXPECT_TRUE (anOriginal.empty());
    EXPECT_EQ (aMoved, (Ints {40, 5, 6}));
    aMoved = std::move (aCopy);
    EXPECT_EQ (aMoved, (Ints {4, 5, 6}));
    EXPECT_TRUE (aCopy.empty());

    aMoved.resize (5);
    EXPECT_EQ (aMoved, (Ints {4, 5, 6, 0, 0}));
    aMoved.clear();
    EXPECT_TRUE (aMoved.empty());
}

TEST (PLYSchema_ValueList, FailedAllocationLeavesTheListAsItWas)
{
    Ints aList {1, 2, 3, 4};
    ASSERT_EQ (aList.size(), aList.capacity());
    {
        const FailingAllocations aFailing (0);
        EXPECT_THROW (aList.push_back (5), std::bad_alloc);
        EXPECT_THROW (aList.reserve (10), std::bad_alloc);
        EXPECT_THROW ({ const Ints aCopy (aList); }, std::bad_alloc);
    }
    EXPECT_EQ (aList, (Ints {1, 2, 3, 4}));
    aList.push_back (5);
    EXPECT_EQ (aList, (Ints {1, 2, 3, 4, 5}));
}

} // namespace
} // namespace internal
} // namespace morvi
