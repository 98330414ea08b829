#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// Large blocks are kept when given back and handed on to the next large
// request, on whichever thread: threads that take, fill and give back blocks
// of several MiB at once must each find their own contents in their blocks.
// Under the sanitizers a block handed on while in use, or a hand-over
// outside the lock, is reported as such.
TEST (Morvi_MemoryThreadsTest, LargeBlocksPassBetweenThreadsWithTheirContents)
{
    constexpr std::size_t theMiB = std::size_t (1) << 20;
    const std::size_t aSizes[] = {4 * theMiB, 12 * theMiB + 5, 6 * theMiB - 1, 24 * theMiB, 5 * theMiB + 3, 8 * theMiB};
    constexpr int theThreadCount = 4;
    constexpr int theRoundCount = 3;
    const auto TakeFillCheckAndGiveBack = [&aSizes] (int theThread) {
        for (int r = 0; r < theRoundCount; ++r) {
            for (std::size_t s = 0; s < std::size (aSizes); ++s) {
                const std::size_t aSize = aSizes[s];
                unsigned char* aBlock = static_cast<unsigned char*> (morvi_malloc (aSize));
                ASSERT_NE (aBlock, nullptr);
                const unsigned char aByte = static_cast<unsigned char> (theThread * 64 + r * 16 + s + 1);
                std::memset (aBlock, aByte, aSize);
                std::this_thread::yield();
                for (std::size_t i = 0; i < aSize; i += 4096) {
                    ASSERT_EQ (aBlock[i], aByte) << "thread " << theThread << ", byte " << i << " of " << aSize;
                }
                ASSERT_EQ (aBlock[aSize - 1], aByte);
                morvi_free (aBlock);
            }
        }
    };
    std::vector<std::thread> aThreads;
    for (int t = 0; t < theThreadCount; ++t) {
        aThreads.emplace_back (TakeFillCheckAndGiveBack, t);
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
}

} // namespace
} // namespace morvi
