/*
 * Writes one small body and reads every shorter prefix of it, checking how the read ends and that
 * the source's position stays within the bytes given. SmallBody holds the element declarations
 * that its writing and reading halves both follow. A binary body must fail at each cut, while the
 * ASCII one may still read once its last digit is there.
 */
#include "body/BodyFixtures.hpp"

#include "body/PLYRM_ElementSkipper.hpp"
#include "PLYRM_ReadError.hpp"
#include "schema/PLYSchema_Face.hpp"
#include "schema/PLYSchema_Vertex.hpp"

#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvi {
namespace internal {
namespace {

using test::HeapSource;
using test::Lines;
using test::RecordProgress;
using test::RecordWriter;

// A small body as the read pipeline goes through it: one "camera" record
// passed over, two vertices (whose 4th to 6th properties, nx, red and green,
// are no colour), two faces.
class SmallBody
{
public:
    // The counts 1, 2 and 2 and the order of the properties must match the values Bytes writes: a
    // binary body has nothing between values, so one value too many shifts all that follow.
    explicit SmallBody (PLYSchema_Format theFormat)
        : myFormat (theFormat),
          myCamera (test::MakeOther ("camera", 1, Lines ({"property float view", "property list uchar int ids",
                                                          "property uchar flag"}))),
          myVertex (test::MakeVertex (2, Lines ({"property float x", "property float y", "property float z",
                                                 "property float nx", "property uchar red", "property uchar green",
                                                 "property uchar blue", "property uchar alpha"}))),
          myFace (test::MakeFace (2, Lines ({"property list uchar int vertex_indices", "property uchar flags"})))
    {}

    // In binary the camera takes 4 + 1 + 2 * 4 + 1 = 14 bytes, a vertex 4 * 4 + 4 = 20 and a face
    // 1 + 3 * 4 + 1 = 14, in all 14 + 40 + 28 = 82.
    std::string Bytes() const
    {
        RecordWriter aWriter (myFormat);
        aWriter.F32 (0.5f).U8 (2).I32 (7).I32 (8).U8 (1).EndRecord();
        aWriter.F32 (1).F32 (2).F32 (3).F32 (1).U8 (10).U8 (20).U8 (30).U8 (255).EndRecord();
        aWriter.F32 (4).F32 (5).F32 (6).F32 (0).U8 (40).U8 (50).U8 (60).U8 (128).EndRecord();
        aWriter.U8 (3).I32 (0).I32 (1).I32 (2).U8 (0).EndRecord();
        aWriter.U8 (3).I32 (1).I32 (2).I32 (0).U8 (1).EndRecord();
        return aWriter.Bytes();
    }

    struct Result
    {
        PLYSchema_Vertex LastVertex;
        PLYSchema_Face LastFace;
    };

    Result Read (PLYRM_ByteSource& theSource) const
    {
        const PLYRM_DriverTable aTable = test::BuildTable (myFormat, {myVertex, myFace});
        const PLYRM_ElementSkipper aSkipper (*myCamera, myFormat, test::SkipperFor (myFormat));
        RecordProgress aProgress (5);
        // The skip and the two reads below share the source's position, so they must run in the
        // order of the records.
        aSkipper.Skip (theSource, aProgress.Scope);
        const auto aVertices = test::ReadRecords (*aTable.at ("vertex"), theSource, 2);
        const auto aFaces = test::ReadRecords (*aTable.at ("face"), theSource, 2);
        return Result {test::As<PLYSchema_Vertex> (aVertices[1]), test::As<PLYSchema_Face> (aFaces[1])};
    }

private:
    PLYSchema_Format myFormat;
    std::shared_ptr<PLYSchema_Element> myCamera;
    std::shared_ptr<PLYSchema_Element> myVertex;
    std::shared_ptr<PLYSchema_Element> myFace;
};

class Truncation : public testing::TestWithParam<PLYSchema_Format>
{};

TEST_P (Truncation, EveryCutOfABinaryBodyIsAnError)
{
    const SmallBody aBody (GetParam());
    const std::string aBytes = aBody.Bytes();
    {
        // Reading the whole body first matters: a Read that also threw on complete bytes would
        // pass the loop below.
        HeapSource aWhole (aBytes);
        const SmallBody::Result aResult = aBody.Read (aWhole.Source);
        EXPECT_EQ (aResult.LastVertex.Z, 6.0f);
        EXPECT_EQ (aResult.LastFace.Indices, (PLYSchema_ValueList<int32_t> {1, 2, 0}));
        EXPECT_EQ (aWhole.Source.Position, aBytes.size());
    }
    for (std::size_t aCut = 0; aCut < aBytes.size(); ++aCut) {
        SCOPED_TRACE ("cut at " + std::to_string (aCut));
        HeapSource aPart (aBytes.substr (0, aCut));
        // The last cut, at 81 of 82 bytes, loses only the second face's flags, and must throw
        // although its indices are complete.
        EXPECT_THROW (aBody.Read (aPart.Source), PLYRM_ReadError);
        EXPECT_LE (aPart.Source.Position, aCut);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, Truncation,
                          testing::Values (PLYSchema_Format::BinaryLittleEndian, PLYSchema_Format::BinaryBigEndian));

TEST (AsciiTruncation, NoCutReadsPastTheEnd)
{
    const SmallBody aBody (PLYSchema_Format::Ascii);
    const std::string aBytes = aBody.Bytes();
    for (std::size_t aCut = 0; aCut < aBytes.size(); ++aCut) {
        SCOPED_TRACE ("cut at " + std::to_string (aCut));
        HeapSource aPart (aBytes.substr (0, aCut));
        // A cut just after a value's last digit still reads; any other cut
        // fails one way or the other.
        try {
            aBody.Read (aPart.Source);
            // The last '1' is the second face's flags value, so a read that succeeds must have
            // been given at least that digit.
            EXPECT_GE (aCut, aBytes.rfind ('1') + 1);
        } catch (const PLYRM_ReadError&) {
        } catch (const boost::bad_lexical_cast&) {
        }
        EXPECT_LE (aPart.Source.Position, aCut);
    }
}

} // namespace
} // namespace internal
} // namespace morvi
