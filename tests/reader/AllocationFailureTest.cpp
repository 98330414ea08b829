// Every allocation a host's read makes, failed in turn: each failure reaches
// the caller as std::bad_alloc, with everything else of the read released
// (the sanitizer build checks for leaks) and the reader fit for the next
// read; the plug-in's entry answers null instead of throwing.

#include "reader/PlyText.hpp"
#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"
#include "support/TriangleSetContents.hpp"

#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace morvi {
namespace test {
namespace {

// The host allocator fails the allocation after the next `theSkip` ones
// while this lives, and works again afterwards, also when a test fails.
class FailedAllocation
{
public:
    explicit FailedAllocation (unsigned long long theSkip)
    {
        morvi_fail_allocations (static_cast<long long> (theSkip), 1);
    }

    FailedAllocation (const FailedAllocation&) = delete;
    FailedAllocation& operator= (const FailedAllocation&) = delete;

    ~FailedAllocation() { morvi_fail_allocations (-1, 0); }
};

// What a host does with a file: a reader from the factory, ReadFile, and
// Transfer whatever the read gave.
struct HostRead
{
    std::shared_ptr<Base_Reader> Reader;
    ReadOutcome Outcome;
    bool OutOfMemory = false;

    static HostRead Of (Base_ConverterExportedFactory& theFactory, const std::string& thePath)
    {
        HostRead aRead;
        try {
            aRead.Reader = theFactory.CreateReader();
            aRead.Outcome = ReadOutcome::Of (*aRead.Reader, thePath);
        } catch (const std::bad_alloc&) {
            aRead.OutOfMemory = true;
        }
        aRead.OutOfMemory = aRead.OutOfMemory || aRead.Outcome.Error == ReadOutcome::OutOfMemory;
        return aRead;
    }
};

struct SmallRead
{
    const char* Name;
    std::string Contents;
};

std::ostream& operator<< (std::ostream& theStream, const SmallRead& theRead)
{
    return theStream << theRead.Name;
}

const std::string theAsciiMesh =
    "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
    "property uchar red\nproperty uchar green\nproperty uchar blue\nelement face 1\n"
    "property list uchar int vertex_indices\nend_header\n0 0 0 255 0 0\n1 0 0 0 255 0\n0 1 0 0 0 255\n3 0 1 2\n";

// An element of another name passed over, normals and alpha beyond the
// slots, and a face with texture and colour lists.
std::string BinaryRichMesh()
{
    BinaryBody aBody (false);
    aBody.UChar (7).Float (0.5f);
    for (int i = 0; i < 3; ++i) {
        aBody.Float (float (i)).Float (float (i * i)).Float (0).Float (0).Float (0).Float (1);
        aBody.UChar (10).UChar (20).UChar (30).UChar (255);
    }
    aBody.UChar (3).Int (0).Int (1).Int (2).UChar (2).Float (0).Float (1);
    aBody.UChar (9);
    for (int i = 0; i < 9; ++i) {
        aBody.Float (0.25f);
    }
    return Lines ({"ply", "format binary_little_endian 1.0", "element material 1", "property uchar red",
                   "property float power", "element vertex 3", "property float x", "property float y",
                   "property float z", "property float nx", "property float ny", "property float nz",
                   "property uchar red", "property uchar green", "property uchar blue", "property uchar alpha",
                   "element face 1", "property list uchar int vertex_indices", "property list uchar float texcoord",
                   "property list uchar float color", "end_header"})
           + aBody.Bytes();
}

// Reads that fail on their own: the failure paths release what they made.
std::string BinaryCutShort()
{
    return Lines ({"ply", "format binary_big_endian 1.0", "element vertex 3", "property float x", "property float y",
                   "property float z", "end_header"})
           + BinaryBody (true).Float (1).Float (2).Float (3).Float (4).Bytes();
}

const std::string theAsciiBadValue =
    "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
    "end_header\n0 0 0\n1 x 0\n0 1 0\n";

class EveryAllocation : public testing::TestWithParam<SmallRead>
{};

TEST_P (EveryAllocation, FailsTheReadWithBadAllocOrNotAtAll)
{
    const TempFile aFile (GetParam().Contents);
    const std::unique_ptr<Base_ConverterExportedFactory> aFactory = MorviPLYPlugin::CreateFactory();

    // Once first, for what the read gives and for what is made only once
    // per process; then counted.
    const HostRead anExpected = HostRead::Of (*aFactory, aFile.Path());
    ASSERT_FALSE (anExpected.OutOfMemory);
    const unsigned long long aBefore = morvi_allocation_count();
    HostRead::Of (*aFactory, aFile.Path());
    const unsigned long long aCount = morvi_allocation_count() - aBefore;
    ASSERT_GT (aCount, 0u);

    std::vector<unsigned long long> aTolerated;
    for (unsigned long long n = 0; n < aCount; ++n) {
        SCOPED_TRACE ("allocation " + std::to_string (n + 1) + " of " + std::to_string (aCount) + " fails");
        HostRead aRead;
        {
            const FailedAllocation aFailure (n);
            aRead = HostRead::Of (*aFactory, aFile.Path());
        }
        if (!aRead.OutOfMemory) {
            // A failure the read got over must have changed nothing.
            aTolerated.push_back (n + 1);
            EXPECT_EQ (aRead.Outcome.Error, anExpected.Outcome.Error);
            EXPECT_EQ (aRead.Outcome.Answer, anExpected.Outcome.Answer);
            EXPECT_EQ (aRead.Outcome.Mesh, anExpected.Outcome.Mesh);
            continue;
        }
        if (aRead.Reader) {
            // What was read before the failure is there to transfer, and the
            // same reader reads the file in full afterwards.
            EXPECT_LE (MorviPLYPlugin::Transferred (*aRead.Reader).Points.size(),
                       anExpected.Outcome.Mesh.Points.size());
            const ReadOutcome anAgain = ReadOutcome::Of (*aRead.Reader, aFile.Path());
            EXPECT_EQ (anAgain.Error, anExpected.Outcome.Error);
            EXPECT_EQ (anAgain.Mesh, anExpected.Outcome.Mesh);
        }
    }
    RecordProperty ("allocations", std::to_string (aCount));
    RecordProperty ("tolerated", testing::PrintToString (aTolerated));
}

INSTANTIATE_TEST_SUITE_P (
    HostAllocator, EveryAllocation,
    testing::Values (SmallRead {"AsciiMesh", theAsciiMesh}, SmallRead {"BinaryRichMesh", BinaryRichMesh()},
                     SmallRead {"BinaryCutShort", BinaryCutShort()}, SmallRead {"AsciiBadValue", theAsciiBadValue}),
    [] (const testing::TestParamInfo<SmallRead>& theInfo) { return std::string (theInfo.param.Name); });

TEST (EveryAllocation, OfTheEntryMakesItAnswerNullWithoutThrowing)
{
    const Base_CreateConverterFactoryFunction anEntry = MorviPLYPlugin::Entry();
    delete anEntry();
    const unsigned long long aBefore = morvi_allocation_count();
    delete anEntry();
    const unsigned long long aCount = morvi_allocation_count() - aBefore;
    ASSERT_GT (aCount, 0u);

    for (unsigned long long n = 0; n < aCount; ++n) {
        SCOPED_TRACE ("allocation " + std::to_string (n + 1) + " of " + std::to_string (aCount) + " fails");
        Base_ConverterExportedFactory* aFactory = nullptr;
        bool aThrew = false;
        {
            const FailedAllocation aFailure (n);
            try {
                aFactory = anEntry();
            } catch (...) {
                aThrew = true;
            }
        }
        EXPECT_FALSE (aThrew);
        EXPECT_EQ (aFactory, nullptr);
        delete aFactory;
    }
}

} // namespace
} // namespace test
} // namespace morvi
