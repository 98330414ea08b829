/*
 * Checks how room for mesh records is set aside before a body is read. A reservation is built from
 * a mesh set, a format and a number of data bytes; an element's layout then accepts it as a
 * visitor, and the capacity of the set's Vertices or Faces shows the result. The first test pins
 * the smallest size a record can have, and the later capacities follow from those sizes. The last
 * test reads a whole file through the reader instead, to show that reserving changes neither the
 * values nor their order.
 */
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

// Three floats and three uchars: 15 bytes in binary. In ASCII it is at least 11: six digits and
// five separators. The byte counts passed to the reservations below are multiples of these.
const std::vector<test::HeaderLine> theColoredVertex =
    Lines ({"property float x", "property float y", "property float z", "property uchar red",
            "property uchar green", "property uchar blue"});
// Only the one-byte count is sure to be there, so the smallest binary face is 1 byte, while a
// triangle takes 1 + 3 * 4 = 13.
const std::vector<test::HeaderLine> theFace = Lines ({"property list uchar int vertex_indices"});

TEST (RecordReservation, SmallestRecordIsTheFewestBytesOfItsProperties)
{
    EXPECT_EQ (PLYRM_RecordReservation::SmallestRecord (*MakeVertex (1, theColoredVertex),
                                                        PLYSchema_Format::BinaryLittleEndian),
               15u);
    // Values of one byte each, a separator between them.
    EXPECT_EQ (PLYRM_RecordReservation::SmallestRecord (*MakeVertex (1, theColoredVertex), PLYSchema_Format::Ascii),
               11u);
    // A list may be empty: only its count is sure to be there.
    EXPECT_EQ (PLYRM_RecordReservation::SmallestRecord (
                   *MakeFace (1, Lines ({"property list ushort int vertex_indices", "property uchar flags"})),
                   PLYSchema_Format::BinaryBigEndian),
               3u);
    // With no properties there is no separator to count either: the ASCII size must come out as 0,
    // not as one less than nothing.
    EXPECT_EQ (PLYRM_RecordReservation::SmallestRecord (*MakeVertex (1, {}), PLYSchema_Format::BinaryLittleEndian),
               0u);
    EXPECT_EQ (PLYRM_RecordReservation::SmallestRecord (*MakeVertex (1, {}), PLYSchema_Format::Ascii), 0u);
}

TEST (RecordReservation, MakesRoomForEveryRecordWhenTheDataHoldsThem)
{
    // The vertex reservation is given the bytes of both elements, the face reservation only those
    // of the faces. Each count fits its data, so the capacities must equal the counts exactly.
    PLYSchema_IndexedTriangleSet aSet;
    // A million triangles of 13 bytes, and the vertices before them.
    PLYRM_RecordReservation aVertices (aSet, PLYSchema_Format::BinaryLittleEndian, 15 * 500000 + 13 * 1000000);
    MakeVertex (500000, theColoredVertex)->Accept (aVertices);
    PLYRM_RecordReservation aFaces (aSet, PLYSchema_Format::BinaryLittleEndian, 13 * 1000000);
    MakeFace (1000000, theFace)->Accept (aFaces);
    EXPECT_EQ (aSet.Vertices.capacity(), 500000u);
    EXPECT_EQ (aSet.Faces.capacity(), 1000000u);
    // Reserving must not create records: the size stays 0 while the capacity grows.
    EXPECT_TRUE (aSet.Vertices.empty());
    EXPECT_TRUE (aSet.Faces.empty());
}

TEST (RecordReservation, AddsToTheRecordsOfAnEarlierElement)
{
    PLYSchema_IndexedTriangleSet aSet;
    // Five records in a block with no spare room stand for an element already read. The 110 bytes
    // hold 110 / 11 = 10 more, so the capacity must be 5 + 10 = 15; a reservation that ignored the
    // present records would ask for 10 only.
    aSet.Vertices.resize (5);
    aSet.Vertices.shrink_to_fit();
    PLYRM_RecordReservation aReservation (aSet, PLYSchema_Format::Ascii, 110);
    MakeVertex (10, theColoredVertex)->Accept (aReservation);
    EXPECT_EQ (aSet.Vertices.capacity(), 15u);
}

// Elements of a few records each, one after another: the list grows as it
// would record by record, not by moving for every element.
TEST (RecordReservation, GrowsTwofoldForManySmallElements)
{
    // Ten thousand elements of two vertices make 20000 records. Doubling from 2 reaches 32768 in
    // 15 moves, within the limit of 20, whereas reserving exactly for each element could move the
    // list thousands of times.
    PLYSchema_IndexedTriangleSet aSet;
    std::size_t aMoves = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::size_t aCapacity = aSet.Vertices.capacity();
        PLYRM_RecordReservation aReservation (aSet, PLYSchema_Format::Ascii, 1000);
        MakeVertex (2, theColoredVertex)->Accept (aReservation);
        aMoves += aSet.Vertices.capacity() != aCapacity ? 1 : 0;
        // Stands in for reading the two records, so that the next reservation starts from a longer
        // list.
        aSet.Vertices.resize (aSet.Vertices.size() + 2);
    }
    EXPECT_LE (aMoves, 20u);
}

// Room for no more records than the data can hold at their smallest.
TEST (RecordReservation, MakesRoomOnlyForTheRecordsTheDataCanHold)
{
    // The count is the largest a 32-bit int holds, far beyond the data. The bytes decide instead:
    // 1500 / 15 = 100 binary records, and 1100 / 11 = 100 ASCII ones.
    PLYSchema_IndexedTriangleSet aBinarySet;
    PLYRM_RecordReservation aBinary (aBinarySet, PLYSchema_Format::BinaryLittleEndian, 1500);
    MakeVertex (2147483647, theColoredVertex)->Accept (aBinary);
    EXPECT_EQ (aBinarySet.Vertices.capacity(), 100u);
    PLYSchema_IndexedTriangleSet anAsciiSet;
    PLYRM_RecordReservation anAscii (anAsciiSet, PLYSchema_Format::Ascii, 1100);
    MakeVertex (2147483647, theColoredVertex)->Accept (anAscii);
    EXPECT_EQ (anAsciiSet.Vertices.capacity(), 100u);
}

// Faces of one byte at their smallest would be a record of 88 bytes per
// byte of data: room stays within a few bytes of records per byte.
TEST (RecordReservation, MakesRoomInProportionToTheData)
{
    PLYSchema_IndexedTriangleSet aSet;
    const uint64_t aBytes = 1 << 20;
    PLYRM_RecordReservation aReservation (aSet, PLYSchema_Format::BinaryLittleEndian, aBytes);
    MakeFace (2147483647, theFace)->Accept (aReservation);
    // Without this check, a reservation that made no room at all would pass the limit below.
    EXPECT_GT (aSet.Faces.capacity(), 0u);
    EXPECT_LE (aSet.Faces.capacity() * sizeof (PLYSchema_Face),
               PLYRM_RecordReservation::MemoryPerDataByte * aBytes);
}

TEST (RecordReservation, MakesNoRoomForRecordsOfNoBytes)
{
    // A record of 0 bytes puts no bound on the count, since any number of them fits the data, and
    // a division by its size would be by zero. The 1000 records asked for get no room.
    PLYSchema_IndexedTriangleSet aSet;
    PLYRM_RecordReservation aReservation (aSet, PLYSchema_Format::BinaryLittleEndian, 1 << 20);
    MakeVertex (1000, {})->Accept (aReservation);
    EXPECT_EQ (aSet.Vertices.capacity(), 0u);
}

// Records in lists made room for, and two elements of one kind, come out
// whole and in order.
TEST (RecordReservation, LeavesEveryRecordInPlace)
{
    const int aVertices = 3000;
    std::string aFile = "ply\nformat ascii 1.0\nelement vertex " + std::to_string (aVertices)
                        + "\nproperty float x\nproperty float y\nproperty float z\nelement face "
                        + std::to_string (aVertices - 2) + "\nproperty list uchar int vertex_indices\n"
                        + "element vertex 2\nproperty float x\nproperty float y\nproperty float z\nend_header\n";
    // Each vertex carries its own index in x and y, so a lost, repeated or swapped record shows up
    // as a wrong value.
    for (int i = 0; i < aVertices; ++i) {
        aFile += std::to_string (i) + " " + std::to_string (-i) + " 0.5\n";
    }
    // A strip of 2998 triangles, the last one 2997 2998 2999, so that no index passes the end of
    // the first vertex element.
    for (int i = 0; i + 2 < aVertices; ++i) {
        aFile += "3 " + std::to_string (i) + " " + std::to_string (i + 1) + " " + std::to_string (i + 2) + "\n";
    }
    // The body follows the header's order, so the two records of the second vertex element come
    // after the faces.
    aFile += "7 8 9\n10 11 12\n";
    const morvi::test::TempFile aPly (aFile);
    const std::shared_ptr<Base_Reader> aReader = morvi::test::MorviPLYPlugin::CreateReader();
    const morvi::test::ReadOutcome anOutcome = morvi::test::ReadOutcome::Of (*aReader, aPly.Path());
    ASSERT_EQ (anOutcome.Error, "") << anOutcome.Message;
    // Both vertex elements land in one list: 3000 + 2 points. The sizes are asserted because the
    // loops below index by them.
    ASSERT_EQ (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (aVertices) + 2);
    ASSERT_EQ (anOutcome.Mesh.Polygons.size(), static_cast<std::size_t> (aVertices) - 2);
    for (int i = 0; i < aVertices; ++i) {
        // For i = 0 the expected y is -0.0, which compares equal to the 0 read from the file.
        ASSERT_EQ (anOutcome.Mesh.Points[static_cast<std::size_t> (i)],
                   (std::array<double, 3> {double (i), -double (i), 0.5}));
    }
    // The second vertex element is appended behind the first and does not replace it.
    EXPECT_EQ (anOutcome.Mesh.Points.back(), (std::array<double, 3> {10, 11, 12}));
    for (int i = 0; i + 2 < aVertices; ++i) {
        ASSERT_EQ (anOutcome.Mesh.Polygons[static_cast<std::size_t> (i)], (std::vector<int> {i, i + 1, i + 2}));
    }
}

} // namespace
} // namespace internal
} // namespace morvi
