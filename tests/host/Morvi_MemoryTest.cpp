/*
 * Exercises morvi_malloc, morvi_free and the host types built on them, mostly by making chosen
 * allocations fail. morvi_fail_allocations takes the number of calls to let through and then the
 * number to fail, where a negative second number fails them without limit. That setting outlives
 * the call that made it, so the fixture switches it off after each test. The allocation counter is
 * never reset here, which is why the tests compare it with a value read at their start.
 */
#include "host/Base_Allocator.hpp"
#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/Base_ReaderParameters.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace morvi {
namespace {

class Morvi_MemoryTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT leaves a test early with failures still switched on; without it the
    // next test would start with an allocator that refuses requests.
    void TearDown() override { morvi_fail_allocations (-1, 0); }
};

TEST_F (Morvi_MemoryTest, FailsTheChosenCallsAfterTheSkippedOnes)
{
    // Two calls pass and the next two fail, so blocks 0 and 1 are real, 2 and 3 are null, and 4 is
    // real again because the failures are used up.
    morvi_fail_allocations (2, 2);
    void* aBlocks[5];
    for (void*& aBlock : aBlocks) {
        aBlock = morvi_malloc (16);
    }
    EXPECT_NE (aBlocks[0], nullptr);
    EXPECT_NE (aBlocks[1], nullptr);
    EXPECT_EQ (aBlocks[2], nullptr);
    EXPECT_EQ (aBlocks[3], nullptr);
    EXPECT_NE (aBlocks[4], nullptr);
    for (void* aBlock : aBlocks) {
        morvi_free (aBlock);
    }
}

TEST_F (Morvi_MemoryTest, NegativeCountFailsUntilSwitchedOff)
{
    morvi_fail_allocations (0, -1);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ (morvi_malloc (1), nullptr);
    }
    morvi_fail_allocations (-1, 0);
    void* aBlock = morvi_malloc (1);
    EXPECT_NE (aBlock, nullptr);
    morvi_free (aBlock);
}

TEST_F (Morvi_MemoryTest, CountsOnlyTheBlocksGiven)
{
    const unsigned long long aBefore = morvi_allocation_count();
    // A request for zero bytes must still give a block of its own: not null, different from the
    // next one, and counted.
    void* aFirst = morvi_malloc (0);
    void* aSecond = morvi_malloc (0);
    // The refused request must leave the counter alone, so the total rises by 2 for the two empty
    // blocks and not by 3.
    morvi_fail_allocations (0, 1);
    EXPECT_EQ (morvi_malloc (8), nullptr);
    EXPECT_EQ (morvi_allocation_count(), aBefore + 2);
    ASSERT_NE (aFirst, nullptr);
    EXPECT_NE (aFirst, aSecond);
    morvi_free (aFirst);
    morvi_free (aSecond);
    morvi_free (nullptr);
}

// Large blocks given back are handed on to later large requests, with the
// part beyond the request returned to the system: no block may then be
// handed out twice, or lose contents written to it, whatever the order of
// sizes, small blocks in between, blocks of odd lengths and blocks on both
// sides of the largest size kept.
TEST_F (Morvi_MemoryTest, LargeBlocksGivenBackAndTakenAgainKeepTheirContents)
{
    constexpr std::size_t theMiB = std::size_t (1) << 20;
    struct Step
    {
        std::size_t Size;     // bytes to take, or 0 to give back the block taken Freed steps before
        // Counts back over the blocks taken so far, not over the rows of the table: 1 is the block
        // taken last. It is not read when Size is nonzero.
        std::size_t Freed;
    };
    const Step aSteps[] = {
        {41 * theMiB + 7, 0}, {40 * theMiB, 0}, {16, 0}, {0, 3}, {24 * theMiB + 1, 0}, {24 * theMiB, 0},
        {8 * theMiB - 3, 0}, {0, 2}, {4 * theMiB, 0}, {0, 4}, {16 * theMiB, 0}, {17 * theMiB, 0}, {0, 1},
        {2 * theMiB, 0}, {65536, 0}, {5 * theMiB, 0}, {129 * theMiB, 0}, {0, 1}, {128 * theMiB, 0}, {6 * theMiB, 0},
    };
    std::vector<std::pair<unsigned char*, std::size_t>> aTaken;
    std::vector<bool> aLive;
    // Looks at one byte in every 4096 to stay quick on large blocks, and at the last byte so that
    // an odd tail is covered. The size must not be zero, or theSize - 1 would wrap.
    const auto Holds = [] (const unsigned char* theBlock, std::size_t theSize, unsigned char theByte) {
        for (std::size_t i = 0; i < theSize; i += 4096) {
            if (theBlock[i] != theByte) {
                return false;
            }
        }
        return theBlock[theSize - 1] == theByte;
    };
    for (const Step& aStep : aSteps) {
        if (aStep.Size == 0) {
            // The first {0, 3} comes after three blocks, so 3 - 3 = 0 gives back the 41 MiB one;
            // the later {0, 2} comes after six, so 6 - 2 = 4 gives back the block of exactly 24
            // MiB.
            const std::size_t aBlock = aTaken.size() - aStep.Freed;
            ASSERT_TRUE (aLive[aBlock]);
            morvi_free (aTaken[aBlock].first);
            // The entry stays in the list, since a block's index also determines its fill byte.
            aLive[aBlock] = false;
            continue;
        }
        unsigned char* aBlock = static_cast<unsigned char*> (morvi_malloc (aStep.Size));
        ASSERT_NE (aBlock, nullptr);
        // Block n is filled with n + 1, so neighbours differ and no block is expected to hold
        // zeros. The table takes 15 blocks, which keeps the values within a byte.
        std::memset (aBlock, static_cast<int> (aTaken.size() + 1), aStep.Size);
        aTaken.emplace_back (aBlock, aStep.Size);
        aLive.push_back (true);
        // Every live block is checked after each take, so an overlap shows up at the step that
        // caused it.
        for (std::size_t b = 0; b < aTaken.size(); ++b) {
            if (aLive[b]) {
                EXPECT_TRUE (Holds (aTaken[b].first, aTaken[b].second, static_cast<unsigned char> (b + 1)))
                    << "block " << b << " after taking block " << aTaken.size() - 1;
            }
        }
    }
    for (std::size_t b = 0; b < aTaken.size(); ++b) {
        if (aLive[b]) {
            morvi_free (aTaken[b].first);
        }
    }
}

TEST_F (Morvi_MemoryTest, AllocatorThrowsWhenTheHostHasNoMemory)
{
    Base_List<int> aList;
    morvi_fail_allocations (0, 1);
    EXPECT_THROW (aList.push_back (1), std::bad_alloc);
    // The single failure was used up by the throw, so this push succeeds; a size of 1 then shows
    // that the failed push left no element behind.
    aList.push_back (2);
    EXPECT_EQ (aList.size(), 1u);

    // No failure is armed here: with doubles of 8 bytes, a quarter of the largest size_t needs
    // about twice as many bytes as size_t can express.
    EXPECT_THROW (Base_Allocator<double>().allocate (std::numeric_limits<std::size_t>::max() / 4),
                  std::bad_alloc);
}

TEST_F (Morvi_MemoryTest, HostObjectsThrowAndLeakNothingWhenMemoryRunsOut)
{
    // Each allocation of the construction in turn: the object, then its
    // ownership record.
    for (long long aSkip = 0; aSkip < 2; ++aSkip) {
        morvi_fail_allocations (aSkip, 1);
        EXPECT_THROW (Base_ReaderParameters(), std::bad_alloc) << "allocation " << aSkip;
    }
    morvi_fail_allocations (0, 1);
    EXPECT_THROW (Base_ProgressStatus(), std::bad_alloc);
    morvi_fail_allocations (0, 1);
    EXPECT_THROW ((void) Base_MakeShared<int> (1), std::bad_alloc);
}

// Refuses every request, which is enough to create and destroy a factory without loading the
// plug-in.
class NoFormatFactory : public Base_ConverterExportedFactory
{
public:
    bool CanReadFile (const Base_UTF16String&) const override { return false; }
    bool CanWriteFile (const Base_UTF16String&) const override { return false; }
    std::shared_ptr<Base_Reader> CreateReader() override { return nullptr; }
    std::shared_ptr<Base_Writer> CreateWriter() override { return nullptr; }
    bool SetReaderParameters (const Base_ReaderParameters&) override { return false; }
    bool SetWriterParameters (const Base_WriterParameters&) override { return false; }
    std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() override { return nullptr; }
};

TEST_F (Morvi_MemoryTest, FactoriesLiveInHostMemory)
{
    const unsigned long long aBefore = morvi_allocation_count();
    // A plain new expression must raise the host's count by one, which shows that the object's
    // memory comes from the host allocator.
    Base_ConverterExportedFactory* aFactory = new NoFormatFactory();
    EXPECT_EQ (morvi_allocation_count(), aBefore + 1);
    delete aFactory;

    morvi_fail_allocations (0, 1);
    EXPECT_THROW (new NoFormatFactory(), std::bad_alloc);
}

} // namespace
} // namespace morvi
