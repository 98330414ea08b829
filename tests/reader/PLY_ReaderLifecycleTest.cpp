// What a reader keeps between calls, what it reports to its progress status
// and how it stops when cancelled, through the plug-in's reader.

#include "reader/PlyText.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"
#include "support/TriangleSetContents.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace morvi {
namespace test {
namespace {

// `theCount` vertices, vertex i at (i, 0, 0), and no face.
std::string Vertices (int theCount)
{
    std::string aFile = "ply\nformat ascii 1.0\nelement vertex " + std::to_string (theCount)
                        + "\nproperty float x\nproperty float y\nproperty float z\nend_header\n";
    for (int i = 0; i < theCount; ++i) {
        aFile += std::to_string (i) + " 0 0\n";
    }
    return aFile;
}

TriangleSetContents ExpectedVertices (int theCount)
{
    TriangleSetContents aMesh;
    for (int i = 0; i < theCount; ++i) {
        aMesh.Points.push_back ({static_cast<double> (i), 0.0, 0.0});
    }
    return aMesh;
}

bool Read (Base_Reader& theReader, const TempFile& theFile)
{
    return theReader.ReadFile (Base_UTF16String (theFile.Path().c_str()));
}

TEST (PLY_Reader, SecondReadHoldsOnlyTheSecondFile)
{
    const TempFile aFirst (Vertices (5));
    const TempFile aSecond (Vertices (2));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    ASSERT_TRUE (Read (*aReader, aFirst));
    ASSERT_TRUE (Read (*aReader, aSecond));

    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader), ExpectedVertices (2));
}

TEST (PLY_Reader, FileThatDoesNotOpenKeepsTheEarlierRead)
{
    const TempFile aFile (Vertices (3));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    ASSERT_TRUE (Read (*aReader, aFile));

    EXPECT_FALSE (aReader->ReadFile (Base_UTF16String ((aFile.Folder() / "missing.ply").string().c_str())));
    EXPECT_FALSE (aReader->ReadFile (Base_UTF16String (aFile.Folder().string().c_str())));

    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader), ExpectedVertices (3));
}

TEST (PLY_Reader, TransferAddsAPartEveryTimeAndChangesNothing)
{
    const TempFile aFile (Vertices (3));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    ASSERT_TRUE (Read (*aReader, aFile));
    ModelData_Model aModel;

    ASSERT_TRUE (aReader->Transfer (aModel));
    ASSERT_TRUE (aReader->Transfer (aModel));

    ASSERT_EQ (aModel.NumberOfRoots(), 2u);
    EXPECT_FALSE (aModel.Root (0).IsSame (aModel.Root (1)));
    EXPECT_EQ (MorviPLYPlugin::ContentsOf (aModel, 0), ExpectedVertices (3));
    EXPECT_EQ (MorviPLYPlugin::ContentsOf (aModel, 1), ExpectedVertices (3));
}

TEST (PLY_Reader, TransferWithoutAReadAddsAnEmptyPart)
{
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    ModelData_Model aModel;

    ASSERT_TRUE (aReader->Transfer (aModel));

    ASSERT_EQ (aModel.NumberOfRoots(), 1u);
    EXPECT_TRUE (aModel.Root (0).Name().IsEmpty());
    EXPECT_EQ (MorviPLYPlugin::ContentsOf (aModel), TriangleSetContents());
}

TEST (PLY_Reader, AnswersItsShareOfProgressAndDataKinds)
{
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    EXPECT_EQ (aReader->ReadShareOfProgress(), 95.0f);
    const Base_List<int32_t> aKinds = aReader->ProducedDataKinds();
    EXPECT_EQ (std::vector<int32_t> (aKinds.begin(), aKinds.end()), std::vector<int32_t> {112});
}

// Every value the status reports, and optionally a cancellation once it
// reaches a given value.
struct ProgressLog
{
    Base_ProgressStatus* Status = nullptr;
    double CancelAt = 1000.0;
    std::vector<double> Values;

    static void Observe (double theValue, void* theLog)
    {
        ProgressLog& aLog = *static_cast<ProgressLog*> (theLog);
        aLog.Values.push_back (theValue);
        if (theValue >= aLog.CancelAt) {
            aLog.Status->Cancel();
        }
    }

    void Attach (Base_Reader& theReader)
    {
        Status = &theReader.ProgressStatus();
        Status->SetObserver (&Observe, this);
    }
};

TEST (PLY_Reader, ProgressGoesThroughHeaderDriversAndBodyToTheEnd)
{
    const TempFile aFile (Vertices (1000));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    ProgressLog aLog;
    aLog.Attach (*aReader);

    ASSERT_TRUE (Read (*aReader, aFile));

    // The header is worth 5, the driver table 2 and the body the other 93.
    ASSERT_GE (aLog.Values.size(), 3u);
    EXPECT_EQ (aLog.Values[0], 5.0);
    EXPECT_EQ (aLog.Values[1], 7.0);
    EXPECT_GT (aLog.Values[2], 7.0);
    EXPECT_LT (aLog.Values[2], 8.0);
    EXPECT_DOUBLE_EQ (aLog.Values.back(), 100.0);
    for (std::size_t i = 1; i < aLog.Values.size(); ++i) {
        EXPECT_GT (aLog.Values[i], aLog.Values[i - 1]);
    }
}

TEST (PLY_Reader, CancelledBeforeTheFirstRecordReadsNothing)
{
    const TempFile aFile (Vertices (3));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    ASSERT_TRUE (Read (*aReader, aFile));
    ProgressLog aLog;
    aLog.Attach (*aReader);

    aReader->ProgressStatus().Cancel();

    // The file opens, so the earlier records go; the header and the drivers
    // are made before cancellation is first looked at.
    EXPECT_FALSE (Read (*aReader, aFile));
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader), TriangleSetContents());
    ASSERT_GE (aLog.Values.size(), 2u);
    EXPECT_EQ (aLog.Values[0], 5.0);
    EXPECT_EQ (aLog.Values[1], 7.0);
}

struct CancelledCase
{
    const char* Name;
    int Vertices;
    uint64_t FileSize;
    bool Read;
};

// However large the file, a read cancelled before it starts runs as one of a
// small file (CancelledBeforeTheFirstRecordReadsNothing): the header is parsed and the drivers are built (5, then 7),
// and the first poll, before the first record, ends it; a file without
// records finishes.
TEST (PLY_Reader, CancelledBeforeTheReadParsesTheHeaderWhateverTheFileSize)
{
    const uint64_t aLarge = uint64_t (16) << 20;
    const CancelledCase theCases[] = {
        {"three vertices, then 16 MiB of zeros", 3, aLarge, false},
        {"no vertex, then 16 MiB of zeros", 0, aLarge, true},
    };
    for (const CancelledCase& aCase : theCases) {
        SCOPED_TRACE (aCase.Name);
        const TempFile aFile (Vertices (aCase.Vertices));
        std::filesystem::resize_file (std::filesystem::u8path (aFile.Path()), aCase.FileSize);
        const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
        ASSERT_TRUE (Read (*aReader, TempFile (Vertices (3))));
        ProgressLog aLog;
        aLog.Attach (*aReader);

        aReader->ProgressStatus().Cancel();
        EXPECT_EQ (Read (*aReader, aFile), aCase.Read);

        // The file opens, so the earlier records go.
        EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader), TriangleSetContents());
        ASSERT_GE (aLog.Values.size(), 2u);
        EXPECT_EQ (aLog.Values[0], 5.0);
        EXPECT_EQ (aLog.Values[1], 7.0);
    }
}

TEST (PLY_Reader, CancelledWithoutRecordsToReadFinishes)
{
    const TempFile aFile (Vertices (0));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    aReader->ProgressStatus().Cancel();

    EXPECT_TRUE (Read (*aReader, aFile));
}

TEST (PLY_Reader, CancelledMidwayKeepsTheRecordsReadBefore)
{
    const int aCount = 1000;
    const TempFile aFile (Vertices (aCount));
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    ProgressLog aLog;
    aLog.CancelAt = 50.0;
    aLog.Attach (*aReader);

    EXPECT_FALSE (Read (*aReader, aFile));

    // The body starts at 7 and each vertex is worth 0.093, more than the
    // 0.05 the observer is told at: reading the 463rd vertex reaches 50.06,
    // and that vertex is stored before the next poll stops the read.
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader), ExpectedVertices (463));
}

} // namespace
} // namespace test
} // namespace morvi
