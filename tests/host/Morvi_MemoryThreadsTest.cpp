#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace morvi {
namespace {

void AllocateAndFree (int theCount)
{
    for (int i = 0; i < theCount; ++i) {
        void* aBlock = morvi_malloc (static_cast<std::size_t> (i % 200));
        ASSERT_NE (aBlock, nullptr);
        morvi_free (aBlock);
    }
}

TEST (Morvi_MemoryThreadsTest, CountsTheBlocksOfThreadsThatHaveEnded)
{
    const unsigned long long aBefore = morvi_allocation_count();
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 4; ++i) {
        aThreads.emplace_back (AllocateAndFree, 1000);
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (morvi_allocation_count(), aBefore + 4000);

    // Threads that come later take over the counters of those gone.
    for (int i = 0; i < 3; ++i) {
        std::thread (AllocateAndFree, 10).join();
    }
    EXPECT_EQ (morvi_allocation_count(), aBefore + 4030);
}

TEST (Morvi_MemoryThreadsTest, CountsWhileOtherThreadsAllocate)
{
    const unsigned long long aBefore = morvi_allocation_count();
    std::thread aWorker (AllocateAndFree, 20000);
    AllocateAndFree (20000);
    aWorker.join();
    EXPECT_EQ (morvi_allocation_count(), aBefore + 40000);
}

TEST (Morvi_MemoryThreadsTest, BlocksMayBeFreedByAnotherThread)
{
    std::vector<void*> aBlocks (5000);
    std::thread aMaker ([&aBlocks] {
        for (std::size_t i = 0; i < aBlocks.size(); ++i) {
            aBlocks[i] = morvi_malloc (i % 300);
            ASSERT_NE (aBlocks[i], nullptr);
            std::memset (aBlocks[i], 0x5a, i % 300);
        }
    });
    aMaker.join();
    for (void* aBlock : aBlocks) {
        morvi_free (aBlock);
    }
    AllocateAndFree (5000);
}

// An object's size is a multiple of its alignment, so a block is aligned at
// least to the largest power of two that divides its size, up to the
// alignment of every fundamental type.
TEST (Morvi_MemoryThreadsTest, BlocksAreAlignedForAnyObjectThatFits)
{
    for (std::size_t aSize = 1; aSize <= 300; ++aSize) {
        std::vector<void*> aBlocks;
        for (int i = 0; i < 50; ++i) {
            aBlocks.push_back (morvi_malloc (aSize));
            ASSERT_NE (aBlocks.back(), nullptr);
        }
        std::size_t anAlignment = 1;
        while (anAlignment < alignof (std::max_align_t) && aSize % (2 * anAlignment) == 0) {
            anAlignment *= 2;
        }
        for (void* aBlock : aBlocks) {
            EXPECT_EQ (reinterpret_cast<std::uintptr_t> (aBlock) % anAlignment, 0u) << aSize;
            morvi_free (aBlock);
        }
    }
}

} // namespace
} // namespace morvi
