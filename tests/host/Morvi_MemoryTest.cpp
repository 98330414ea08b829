#include "host/Base_Allocator.hpp"
#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/Base_ReaderParameters.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <new>

namespace morvi {
namespace {

class Morvi_MemoryTest : public ::testing::Test
{
protected:
    void TearDown() override { morvi_fail_allocations (-1, 0); }
};

TEST_F (Morvi_MemoryTest, FailsTheChosenCallsAfterTheSkippedOnes)
{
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
    void* aFirst = morvi_malloc (0);
    void* aSecond = morvi_malloc (0);
    morvi_fail_allocations (0, 1);
    EXPECT_EQ (morvi_malloc (8), nullptr);
    EXPECT_EQ (morvi_allocation_count(), aBefore + 2);
    ASSERT_NE (aFirst, nullptr);
    EXPECT_NE (aFirst, aSecond);
    morvi_free (aFirst);
    morvi_free (aSecond);
    morvi_free (nullptr);
}

TEST_F (Morvi_MemoryTest, AllocatorThrowsWhenTheHostHasNoMemory)
{
    Base_List<int> aList;
    morvi_fail_allocations (0, 1);
    EXPECT_THROW (aList.push_back (1), std::bad_alloc);
    aList.push_back (2);
    EXPECT_EQ (aList.size(), 1u);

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
    Base_ConverterExportedFactory* aFactory = new NoFormatFactory();
    EXPECT_EQ (morvi_allocation_count(), aBefore + 1);
    delete aFactory;

    morvi_fail_allocations (0, 1);
    EXPECT_THROW (new NoFormatFactory(), std::bad_alloc);
}

} // namespace
} // namespace morvi
