#include "body/BodyFixtures.hpp"

#include "body/PLYRM_ElementSkipper.hpp"
#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace internal {
namespace {

using test::ByteWriter;
using test::HeapSource;
using test::Lines;
using test::MakeOther;
using test::RecordProgress;
using test::SkipperFor;

// One record of a "camera" element passed over: `Message` is the error, or
// "" when it passes, leaving the source at `End`.
struct PassOverCase
{
    const char* Property;
    PLYSchema_Format Format;
    std::string Bytes;
    std::string Message;
    uint64_t End;
};

TEST (PassOver, WhatEachRecordConsumesAndWhereItFails)
{
    constexpr PLYSchema_Format anAscii = PLYSchema_Format::Ascii;
    constexpr PLYSchema_Format aLittle = PLYSchema_Format::BinaryLittleEndian;
    constexpr PLYSchema_Format aBig = PLYSchema_Format::BinaryBigEndian;
    const std::string theBadCast = "bad_lexical_cast";
    const PassOverCase theCases[] = {
        {"property float a", anAscii, "1.5e\t3 x", "", 7},
        {"property float a", anAscii, "", "Element \"camera\", property \"a\": missing value (byte offset 0)", 0},
        {"property list uchar int ids", anAscii, "2 a\tb c\n", "", 8},
        {"property list uchar int ids", anAscii, "0 5", "", 2},
        // A count that does not convert fails as a list slot's count does.
        {"property list uchar int ids", anAscii, "", theBadCast, 0},
        {"property list uchar int ids", anAscii, "-1 2", theBadCast, 1},
        {"property list uchar int ids", anAscii, "x7 1", theBadCast, 1},
        {"property list uchar int ids", anAscii, "3 1 2",
         "Element \"camera\", property \"ids\": missing list item (byte offset 5)", 5},
        {"property double a", aLittle, std::string (9, 'x'), "", 8},
        {"property int16 a", aBig, "x",
         "Element \"camera\", property \"a\": the data ends inside the value (byte offset 0)", 0},
        {"property list ushort int ids", aBig, ByteWriter (true).I16 (2).I32 (1).I32 (2).Bytes(), "", 10},
        {"property list ushort int ids", aLittle, ByteWriter (false).I16 (2).I32 (1).I32 (2).Bytes(), "", 10},
        {"property list int8 float ids", aLittle, ByteWriter (false).U8 (0xFF).I32 (1).Bytes(), "", 1},
        {"property list uint8 float ids", aLittle, ByteWriter (false).U8 (0xFF).Bytes(),
         "Element \"camera\", property \"ids\": the data ends inside the list items (byte offset 1)", 1},
        // A uint32 count keeps its value: it cannot pass for a negative one.
        {"property list uint32 uchar ids", aBig, ByteWriter (true).I32 (-1).U8 (0).Bytes(),
         "Element \"camera\", property \"ids\": the data ends inside the list items (byte offset 4)", 4},
        {"property list int uchar ids", aLittle, ByteWriter (false).I16 (1).Bytes(),
         "Element \"camera\", property \"ids\": the data ends inside the list count (byte offset 0)", 0},
    };
    for (const PassOverCase& aCase : theCases) {
        SCOPED_TRACE (aCase.Property + (" over \"" + aCase.Bytes + "\""));
        const auto aCamera = MakeOther ("camera", 1, Lines ({aCase.Property}));
        const PLYRM_ElementSkipper aSkipper (*aCamera, aCase.Format, SkipperFor (aCase.Format));
        HeapSource aData (aCase.Bytes);
        RecordProgress aProgress (1);
        std::string aMessage;
        try {
            aSkipper.Skip (aData.Source, aProgress.Scope);
        } catch (const PLYRM_ReadError& anError) {
            aMessage = anError.what();
        } catch (const boost::bad_lexical_cast&) {
            aMessage = theBadCast;
        }
        EXPECT_EQ (aMessage, aCase.Message);
        EXPECT_EQ (aData.Source.Position, aCase.End);
    }
}

TEST (PassOver, InsideARecordThatIsRead)
{
    const auto aDriver = test::BuildDriver (
        PLYSchema_Format::Ascii,
        test::MakeVertex (1, Lines ({"property float x", "property float y", "property float z",
                                     "property float nx"})));
    HeapSource aData ("1 2 3");
    try {
        test::ReadRecords (*aDriver, aData.Source, 1);
        FAIL() << "the missing normal was not noticed";
    } catch (const PLYRM_ReadError& anError) {
        EXPECT_STREQ (anError.what(), "Element \"vertex\", property \"nx\": missing value (byte offset 5)");
    }
}

} // namespace
} // namespace internal
} // namespace morvi
