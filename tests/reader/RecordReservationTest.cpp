#include "body/BodyFixtures.hpp"
#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include "reader/PLYRM_RecordReservation.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace internal {
namespace {

using test::Lines;
using test::MakeFace;
using test::MakeVertex;

const std::vector<test::HeaderLine> theVertex = Lines ({"property float x", "property float y", "property float z"});
const std::vector<test::HeaderLine> theFace = Lines ({"property list uchar int vertex_indices"});

TEST (RecordReservation, MakesRoomForTheRecordsStillToComeWhenTheDataHoldsThem)
{
    PLYSchema_IndexedTriangleSet aSet;
    aSet.Vertices.resize (1024);
    // 1024 vertices of 12 bytes read, room left for exactly the 976 others.
    PLYRM_RecordReservation aReservation (aSet, 1024, 12 * 1024, 12 * 976);
    MakeVertex (2000, theVertex)->Accept (aReservation);
    EXPECT_EQ (aSet.Vertices.capacity(), 2000u);
    EXPECT_EQ (aSet.Vertices.size(), 1024u);
}

TEST (RecordReservation, MakesRoomInTheListOfTheElementsKind)
{
    PLYSchema_IndexedTriangleSet aSet;
    PLYRM_RecordReservation aReservation (aSet, 1024, 13 * 1024, 13 * 1000);
    MakeFace (3000, theFace)->Accept (aReservation);
    EXPECT_EQ (aSet.Faces.capacity(), 1000u);
    EXPECT_EQ (aSet.Vertices.capacity(), 0u);
}

// Far more records declared than the data holds at the bytes per record
// seen: room for those the data holds, not for the count.
TEST (RecordReservation, MakesRoomOnlyForWhatTheDataHolds)
{
    PLYSchema_IndexedTriangleSet aSet;
    PLYRM_RecordReservation aReservation (aSet, 1024, 1021 * 1024, 1021 * 2976);
    MakeFace (2147483647, theFace)->Accept (aReservation);
    EXPECT_EQ (aSet.Faces.capacity(), 2976u);
}

TEST (RecordReservation, MakesNoRoomWithoutBytesToJudgeBy)
{
    PLYSchema_IndexedTriangleSet aSet;
    PLYRM_RecordReservation aNoBytes (aSet, 1024, 0, 1 << 20);
    MakeVertex (2147483647, theVertex)->Accept (aNoBytes);
    PLYRM_RecordReservation anAllRead (aSet, 1024, 12 * 1024, 1 << 20);
    MakeVertex (1024, theVertex)->Accept (anAllRead);
    EXPECT_EQ (aSet.Vertices.capacity(), 0u);
}

// Bytes left times records read is beyond 64 bits.
TEST (RecordReservation, EstimatesFromHugeSizesWithoutOverflow)
{
    PLYSchema_IndexedTriangleSet aSet;
    aSet.Vertices.resize (1024);
    PLYRM_RecordReservation aReservation (aSet, 1024, 1024, uint64_t (1) << 62);
    MakeVertex (2000, theVertex)->Accept (aReservation);
    EXPECT_EQ (aSet.Vertices.capacity(), 2000u);
}

// Records read before room is made and after it, and two elements of one
// kind, come out whole and in order.
TEST (RecordReservation, LeavesEveryRecordInPlace)
{
    const int aVertices = 3 * PLYRM_RecordReservation::SampleRecords + 7;
    std::string aFile = "ply\nformat ascii 1.0\nelement vertex " + std::to_string (aVertices)
                        + "\nproperty float x\nproperty float y\nproperty float z\nelement face "
                        + std::to_string (aVertices - 2) + "\nproperty list uchar int vertex_indices\n"
                        + "element vertex 2\nproperty float x\nproperty float y\nproperty float z\nend_header\n";
    for (int i = 0; i < aVertices; ++i) {
        aFile += std::to_string (i) + " " + std::to_string (-i) + " 0.5\n";
    }
    for (int i = 0; i + 2 < aVertices; ++i) {
        aFile += "3 " + std::to_string (i) + " " + std::to_string (i + 1) + " " + std::to_string (i + 2) + "\n";
    }
    aFile += "7 8 9\n10 11 12\n";
    const morvi::test::TempFile aPly (aFile);
    const std::shared_ptr<Base_Reader> aReader = morvi::test::MorviPLYPlugin::CreateReader();
    const morvi::test::ReadOutcome anOutcome = morvi::test::ReadOutcome::Of (*aReader, aPly.Path());
    ASSERT_EQ (anOutcome.Error, "") << anOutcome.Message;
    ASSERT_EQ (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (aVertices) + 2);
    ASSERT_EQ (anOutcome.Mesh.Polygons.size(), static_cast<std::size_t> (aVertices) - 2);
    for (int i = 0; i < aVertices; ++i) {
        ASSERT_EQ (anOutcome.Mesh.Points[static_cast<std::size_t> (i)],
                   (std::array<double, 3> {double (i), -double (i), 0.5}));
    }
    EXPECT_EQ (anOutcome.Mesh.Points.back(), (std::array<double, 3> {10, 11, 12}));
    for (int i = 0; i + 2 < aVertices; ++i) {
        ASSERT_EQ (anOutcome.Mesh.Polygons[static_cast<std::size_t> (i)], (std::vector<int> {i, i + 1, i + 2}));
    }
}

} // namespace
} // namespace internal
} // namespace morvi
