/*
 * Runs drivers and an element skipper over small in-memory records and checks both the decoded
 * values and how far the source advanced. BuildDriver turns one layout into a driver, HeapSource
 * holds the data, and ReadRecords returns the entities that As then casts to their class. The
 * final comparison of Position with Length matters as much as the values, because a property that
 * is missed or read twice would shift the records after it. The parameterised cases run once for
 * ASCII and once for each binary byte order, with RecordWriter producing the matching data.
 */
#include "body/BodyFixtures.hpp"

#include "body/PLYRM_ElementSkipper.hpp"
#include "schema/PLYSchema_Face.hpp"
#include "schema/PLYSchema_MultyTextureFace.hpp"
#include "schema/PLYSchema_MultyTextureVertex.hpp"
#include "schema/PLYSchema_Vertex.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace morvi {
namespace internal {
namespace {

using test::As;
using test::BuildDriver;
using test::HeapSource;
using test::Lines;
using test::MakeFace;
using test::MakeMultyTextureFace;
using test::MakeMultyTextureVertex;
using test::MakeOther;
using test::MakeVertex;
using test::ReadRecords;
using test::RecordProgress;
using test::RecordWriter;
using test::SkipperFor;

// Exact comparison works here because the coordinates used in the tests, small whole numbers and
// 0.5, have exact float representations. A value such as 0.1 would have to be compared with a
// float literal.
void ExpectPoint (const PLYSchema_Vertex& theVertex, float theX, float theY, float theZ)
{
    EXPECT_EQ (theVertex.X, theX);
    EXPECT_EQ (theVertex.Y, theY);
    EXPECT_EQ (theVertex.Z, theZ);
}

// HasColor is checked besides the channels, since 0 is a valid channel value and the numbers alone
// cannot tell black from a vertex without colour.
void ExpectColor (const PLYSchema_Vertex& theVertex, int32_t theRed, int32_t theGreen, int32_t theBlue)
{
    EXPECT_TRUE (theVertex.HasColor);
    EXPECT_EQ (theVertex.Red, theRed);
    EXPECT_EQ (theVertex.Green, theGreen);
    EXPECT_EQ (theVertex.Blue, theBlue);
}

TEST (VertexDriver, AsciiCoordinatesOnly)
{
    const auto aDriver = BuildDriver (
        PLYSchema_Format::Ascii, MakeVertex (2, Lines ({"property float x", "property float y", "property float z"})));
    HeapSource aData ("1 2 3\n4 5 6\n");
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[0]), 1, 2, 3);
    EXPECT_FALSE (As<PLYSchema_Vertex> (aRecords[0]).HasColor);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[1]), 4, 5, 6);
    // The line break after the last record counts as part of it, so nothing may be left over.
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

TEST (VertexDriver, AsciiColourValuesInOrder)
{
    const auto aDriver = BuildDriver (
        PLYSchema_Format::Ascii,
        MakeVertex (1, Lines ({"property float x", "property float y", "property float z", "property uchar red",
                               "property uchar green", "property uchar blue"})));
    // The line ends in CR LF, and both characters must be consumed with the record for the
    // position to reach the end.
    HeapSource aData ("0.5 1 2 255 128 0\r\n");
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 1);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[0]), 0.5f, 1, 2);
    ExpectColor (As<PLYSchema_Vertex> (aRecords[0]), 255, 128, 0);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

// The driver checks the entity's class before it takes the first value. The position therefore
// stays at 0 after the exception, and no half-read record is left behind.
TEST (VertexDriver, WrongRecordClassConsumesNothing)
{
    const auto aDriver = BuildDriver (
        PLYSchema_Format::Ascii, MakeVertex (1, Lines ({"property float x", "property float y", "property float z"})));
    HeapSource aData ("1 2 3\n");
    RecordProgress aProgress (1);
    PLYSchema_Face aFace;
    EXPECT_THROW (aDriver->Read (aData.Source, aFace, aProgress.Scope), std::bad_cast);
    EXPECT_EQ (aData.Source.Position, 0u);
}

TEST (VertexDriver, EachRecordIsOneProgressStep)
{
    const auto aDriver = BuildDriver (
        PLYSchema_Format::Ascii, MakeVertex (4, Lines ({"property float x", "property float y", "property float z"})));
    // Three records stand against a layout and a progress scope of four, so the fourth Read runs
    // out of data.
    HeapSource aData ("1 2 3\n4 5 6\n7 8 9\n");
    RecordProgress aProgress (4);
    for (int i = 0; i < 2; ++i) {
        aDriver->Read (aData.Source, *aDriver->CreateEntity(), aProgress.Scope);
    }
    // Two of four steps are done, which gives 50 percent; the third brings it to 75.
    EXPECT_DOUBLE_EQ (aProgress.Status.Value(), 50.0);
    aDriver->Read (aData.Source, *aDriver->CreateEntity(), aProgress.Scope);
    EXPECT_DOUBLE_EQ (aProgress.Status.Value(), 75.0);
    // A record that fails is no step.
    EXPECT_ANY_THROW (aDriver->Read (aData.Source, *aDriver->CreateEntity(), aProgress.Scope));
    EXPECT_DOUBLE_EQ (aProgress.Status.Value(), 75.0);
}

TEST (FaceDriver, AsciiIndexLists)
{
    const auto aDriver =
        BuildDriver (PLYSchema_Format::Ascii, MakeFace (2, Lines ({"property list uchar int vertex_indices"})));
    // The first number of each line is the item count. The second record is just a count of 0,
    // which is a valid face with an empty index list and not an error.
    HeapSource aData ("4 0 1 2 3\n0\n");
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    EXPECT_EQ (As<PLYSchema_Face> (aRecords[0]).Indices, (PLYSchema_ValueList<int32_t> {0, 1, 2, 3}));
    EXPECT_TRUE (As<PLYSchema_Face> (aRecords[0]).SecondListValues.empty());
    EXPECT_TRUE (As<PLYSchema_Face> (aRecords[1]).Indices.empty());
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

// One count byte and three four-byte indices make 1 + 3 * 4 = 13 bytes. The data has a fourteenth
// byte that belongs to no property; binary records have no terminator, so the driver must stop on
// its own and leave that byte unread.
TEST (FaceDriver, BinaryRecordOfThirteenBytes)
{
    const auto aDriver = BuildDriver (PLYSchema_Format::BinaryLittleEndian,
                                      MakeFace (1, Lines ({"property list uchar int vertex_indices"})));
    HeapSource aData (test::ByteWriter (false).U8 (3).I32 (0).I32 (1).I32 (2).U8 (0).Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 1);
    EXPECT_EQ (As<PLYSchema_Face> (aRecords[0]).Indices, (PLYSchema_ValueList<int32_t> {0, 1, 2}));
    EXPECT_EQ (aData.Source.Position, 13u);
}

TEST (MultyTextureDrivers, ValuesInOrder)
{
    const auto aVertexDriver = BuildDriver (
        PLYSchema_Format::BinaryBigEndian,
        MakeMultyTextureVertex (1, Lines ({"property int id", "property float u", "property float v"})));
    // The negative first value shows that the sign survives the big-endian conversion. The two
    // fractions are exact in binary, so they can be compared for equality.
    HeapSource aVertexData (RecordWriter (PLYSchema_Format::BinaryBigEndian).I32 (-7).F32 (0.25f).F32 (0.75f).Bytes());
    const auto aVertices = ReadRecords (*aVertexDriver, aVertexData.Source, 1);
    EXPECT_EQ (As<PLYSchema_MultyTextureVertex> (aVertices[0]).FirstValue, -7);
    EXPECT_EQ (As<PLYSchema_MultyTextureVertex> (aVertices[0]).SecondValue, 0.25f);
    EXPECT_EQ (As<PLYSchema_MultyTextureVertex> (aVertices[0]).ThirdValue, 0.75f);

    const auto aFaceDriver = BuildDriver (
        PLYSchema_Format::Ascii,
        MakeMultyTextureFace (1, Lines ({"property int a", "property int b", "property list uchar int t"})));
    // 5 and 6 are the two scalars, 2 is the count of the list, and 8 and 9 are its items.
    HeapSource aFaceData ("5 6 2 8 9\n");
    const auto aFaces = ReadRecords (*aFaceDriver, aFaceData.Source, 1);
    EXPECT_EQ (As<PLYSchema_MultyTextureFace> (aFaces[0]).FirstValue, 5);
    EXPECT_EQ (As<PLYSchema_MultyTextureFace> (aFaces[0]).SecondValue, 6);
    EXPECT_EQ (As<PLYSchema_MultyTextureFace> (aFaces[0]).ListValues, (PLYSchema_ValueList<int32_t> {8, 9}));
    EXPECT_EQ (aFaceData.Source.Position, aFaceData.Source.Length);
}

// Every record consumes what its element declares, in each format.
class PassOverInRecords : public testing::TestWithParam<PLYSchema_Format>
{};

// Colour is bound to the fourth to sixth property lines, and here those are the float normals. The
// colour stays unbound and everything after z is passed over. In binary a record is 6 * 4 + 3 = 27
// bytes, of which 12 are read and 15 skipped; a wrong skip length would spoil the coordinates of
// the second record.
TEST_P (PassOverInRecords, NormalsBeforeTheColourLeaveTheColourUnread)
{
    const auto aDriver = BuildDriver (
        GetParam(), MakeVertex (2, Lines ({"property float x", "property float y", "property float z",
                                           "property float nx", "property float ny", "property float nz",
                                           "property uchar red", "property uchar green", "property uchar blue"})));
    RecordWriter aWriter (GetParam());
    aWriter.F32 (1).F32 (2).F32 (3).F32 (0).F32 (0).F32 (1).U8 (10).U8 (20).U8 (30).EndRecord();
    aWriter.F32 (4).F32 (5).F32 (6).F32 (0).F32 (1).F32 (0).U8 (40).U8 (50).U8 (60).EndRecord();
    HeapSource aData (aWriter.Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[0]), 1, 2, 3);
    EXPECT_FALSE (As<PLYSchema_Vertex> (aRecords[0]).HasColor);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[1]), 4, 5, 6);
    EXPECT_FALSE (As<PLYSchema_Vertex> (aRecords[1]).HasColor);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

// The longest tail of the vertex cases: five floats and four bytes follow the coordinates. In
// binary that is 12 bytes read and 24 passed over per record. The second record has negative
// coordinates, so values left over from the first could not be mistaken for them.
TEST_P (PassOverInRecords, NormalsTextureCoordinatesColourAndAlpha)
{
    const auto aDriver = BuildDriver (
        GetParam(),
        MakeVertex (2, Lines ({"property float x", "property float y", "property float z", "property float nx",
                               "property float ny", "property float nz", "property float s", "property float t",
                               "property uchar red", "property uchar green", "property uchar blue",
                               "property uchar alpha"})));
    RecordWriter aWriter (GetParam());
    aWriter.F32 (1).F32 (2).F32 (3).F32 (0).F32 (0).F32 (1).F32 (0.5f).F32 (0.25f);
    aWriter.U8 (10).U8 (20).U8 (30).U8 (255).EndRecord();
    aWriter.F32 (-1).F32 (-2).F32 (-3).F32 (1).F32 (0).F32 (0).F32 (0.75f).F32 (1);
    aWriter.U8 (40).U8 (50).U8 (60).U8 (128).EndRecord();
    HeapSource aData (aWriter.Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[0]), 1, 2, 3);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[1]), -1, -2, -3);
    EXPECT_FALSE (As<PLYSchema_Vertex> (aRecords[1]).HasColor);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

// The colour stands directly after the coordinates and is read; only alpha is passed over. Were
// that value left in the source, the second record would begin with it: in ASCII its x would be
// 255 instead of 4, and in binary each later value would be off by one byte.
TEST_P (PassOverInRecords, AlphaAfterTheColour)
{
    const auto aDriver = BuildDriver (
        GetParam(), MakeVertex (2, Lines ({"property float x", "property float y", "property float z",
                                           "property uchar red", "property uchar green", "property uchar blue",
                                           "property uchar alpha"})));
    RecordWriter aWriter (GetParam());
    aWriter.F32 (1).F32 (2).F32 (3).U8 (10).U8 (20).U8 (30).U8 (255).EndRecord();
    aWriter.F32 (4).F32 (5).F32 (6).U8 (40).U8 (50).U8 (60).U8 (128).EndRecord();
    HeapSource aData (aWriter.Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    ExpectColor (As<PLYSchema_Vertex> (aRecords[0]), 10, 20, 30);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[1]), 4, 5, 6);
    ExpectColor (As<PLYSchema_Vertex> (aRecords[1]), 40, 50, 60);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

TEST_P (PassOverInRecords, CommentLineInTheColourSlots)
{
    // The comment fills the red slot, so the colour is not read and the
    // three colour properties are passed over.
    const auto aDriver = BuildDriver (
        GetParam(), MakeVertex (2, Lines ({"property float x", "property float y", "property float z",
                                           "comment uchar colours follow", "property uchar red",
                                           "property uchar green", "property uchar blue"})));
    RecordWriter aWriter (GetParam());
    // No value is written for the comment line, although its text contains the word uchar. A
    // binary record is therefore 12 + 3 = 15 bytes; counting the comment as a property would
    // consume one byte too many.
    aWriter.F32 (1).F32 (2).F32 (3).U8 (10).U8 (20).U8 (30).EndRecord();
    aWriter.F32 (4).F32 (5).F32 (6).U8 (40).U8 (50).U8 (60).EndRecord();
    HeapSource aData (aWriter.Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    EXPECT_FALSE (As<PLYSchema_Vertex> (aRecords[0]).HasColor);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[1]), 4, 5, 6);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

// The second line is a scalar, so it gives no second list and all three scalars are passed over.
// The two records differ in length, 1 + 12 + 3 = 16 and 1 + 16 + 3 = 20 bytes in binary, so the
// skip has to start where the list really ended and cannot rely on a fixed record size.
TEST_P (PassOverInRecords, FaceScalarsAfterTheIndexList)
{
    const auto aDriver =
        BuildDriver (GetParam(), MakeFace (2, Lines ({"property list uchar int vertex_indices", "property uchar red",
                                                      "property uchar green", "property uchar blue"})));
    RecordWriter aWriter (GetParam());
    aWriter.U8 (3).I32 (0).I32 (1).I32 (2).U8 (10).U8 (20).U8 (30).EndRecord();
    aWriter.U8 (4).I32 (3).I32 (4).I32 (5).I32 (6).U8 (40).U8 (50).U8 (60).EndRecord();
    HeapSource aData (aWriter.Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 2);
    EXPECT_EQ (As<PLYSchema_Face> (aRecords[0]).Indices, (PLYSchema_ValueList<int32_t> {0, 1, 2}));
    EXPECT_EQ (As<PLYSchema_Face> (aRecords[1]).Indices, (PLYSchema_ValueList<int32_t> {3, 4, 5, 6}));
    EXPECT_TRUE (As<PLYSchema_Face> (aRecords[1]).SecondListValues.empty());
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

TEST_P (PassOverInRecords, FaceScalarBetweenTwoLists)
{
    // The scalar line gives no second list, so the float list binds to the
    // third slot and the scalar is passed over between the two lists.
    const auto aDriver = BuildDriver (
        GetParam(), MakeFace (1, Lines ({"property list uchar int vertex_indices", "property int flags",
                                         "property list uchar float texcoord", "property float quality"})));
    RecordWriter aWriter (GetParam());
    // After the three indices comes 77 for flags, then the count 2 with its two floats, then 9 for
    // quality. Skipping must happen between the lists as well as after them: if 77 were not passed
    // over first, it would be taken as the count of the float list.
    aWriter.U8 (3).I32 (0).I32 (1).I32 (2).I32 (77).U8 (2).F32 (0.5f).F32 (0.25f).F32 (9).EndRecord();
    HeapSource aData (aWriter.Bytes());
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 1);
    const PLYSchema_Face& aFace = As<PLYSchema_Face> (aRecords[0]);
    EXPECT_EQ (aFace.Indices, (PLYSchema_ValueList<int32_t> {0, 1, 2}));
    EXPECT_TRUE (aFace.SecondListValues.empty());
    EXPECT_EQ (aFace.ThirdListValues, (PLYSchema_ValueList<float> {0.5f, 0.25f}));
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

// Both consumers work on one source and must be called in file order: the camera records first,
// then the vertex.
TEST_P (PassOverInRecords, ElementOfAnotherNameBeforeTheVertices)
{
    const auto aCamera = MakeOther ("camera", 2, Lines ({"property float view_px", "property list uchar int ids",
                                                         "property uchar flag"}));
    const PLYRM_ElementSkipper aSkipper (*aCamera, GetParam(), SkipperFor (GetParam()));
    EXPECT_FALSE (aSkipper.IsEmpty());
    const auto aDriver = BuildDriver (
        GetParam(), MakeVertex (1, Lines ({"property float x", "property float y", "property float z"})));
    RecordWriter aWriter (GetParam());
    // The two camera records differ in size because of the list: 4 + 1 + 8 + 1 = 14 bytes in
    // binary with two ids, and 4 + 1 + 1 = 6 with none. The skipper has to read the count to know
    // how much to pass over.
    aWriter.F32 (0.5f).U8 (2).I32 (7).I32 (8).U8 (1).EndRecord();
    aWriter.F32 (1.5f).U8 (0).U8 (0).EndRecord();
    aWriter.F32 (1).F32 (2).F32 (3).EndRecord();
    HeapSource aData (aWriter.Bytes());
    // Three steps cover two camera records and one vertex.
    RecordProgress aProgress (3);
    // One call passes over one record, not the whole element, and makes one progress step. It
    // takes two calls to reach the vertex, after which the status is two thirds of 100.
    aSkipper.Skip (aData.Source, aProgress.Scope);
    aSkipper.Skip (aData.Source, aProgress.Scope);
    EXPECT_DOUBLE_EQ (aProgress.Status.Value(), 100.0 * 2 / 3);
    const auto aRecords = ReadRecords (*aDriver, aData.Source, 1);
    ExpectPoint (As<PLYSchema_Vertex> (aRecords[0]), 1, 2, 3);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

INSTANTIATE_TEST_SUITE_P (Formats, PassOverInRecords,
                          testing::Values (PLYSchema_Format::Ascii, PLYSchema_Format::BinaryLittleEndian,
                                           PLYSchema_Format::BinaryBigEndian),
                          [] (const testing::TestParamInfo<PLYSchema_Format>& theInfo) {
                              // The returned text becomes the last part of the test name, and
                              // GoogleTest requires these names to be unique within the suite. The
                              // last branch takes every format not named before it, so a further
                              // format in the list above needs a branch of its own.
                              return std::string (PLYSchema_Format::Ascii == theInfo.param ? "Ascii"
                                                  : PLYSchema_Format::BinaryBigEndian == theInfo.param
                                                      ? "BigEndian"
                                                      : "LittleEndian");
                          });

// A comment line declares no data, so a record of this element occupies nothing and the skipper
// reports that it is empty. The record count of 5 makes no difference to that.
TEST (ElementSkipper, ElementWithoutPropertiesIsEmpty)
{
    const auto aMaterial = MakeOther ("material", 5, Lines ({"comment nothing here"}));
    EXPECT_TRUE (PLYRM_ElementSkipper (*aMaterial, PLYSchema_Format::BinaryLittleEndian,
                                       SkipperFor (PLYSchema_Format::BinaryLittleEndian))
                     .IsEmpty());
}

} // namespace
} // namespace internal
} // namespace morvi
