#include "body/BodyFixtures.hpp"

#include "body/PLYRM_ElementSkipper.hpp"
#include "PLYRM_ReadError.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace morvi {
namespace internal {
namespace {

using test::BuildTable;
using test::Lines;
using test::MakeFace;
using test::MakeMultyTextureFace;
using test::MakeMultyTextureVertex;
using test::MakeOther;
using test::MakeVertex;
using test::SkipperFor;

constexpr PLYSchema_Format theAscii = PLYSchema_Format::Ascii;
constexpr PLYSchema_Format theLittle = PLYSchema_Format::BinaryLittleEndian;
constexpr PLYSchema_Format theBig = PLYSchema_Format::BinaryBigEndian;

// What `theBuild` throws, or "" when it throws nothing.
std::string ErrorOf (const std::function<void()>& theBuild)
{
    try {
        theBuild();
    } catch (const PLYRM_ReadError& anError) {
        return anError.what();
    }
    return std::string();
}

// A layout, with one record, that the driver table refuses in a format.
struct RefusalCase
{
    const char* Name;
    std::function<std::shared_ptr<PLYSchema_Element>()> Layout;
    PLYSchema_Format Format;
    const char* Message;
};

void PrintTo (const RefusalCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.Name;
}

class Refusal : public testing::TestWithParam<RefusalCase>
{};

TEST_P (Refusal, IsRaisedWhenTheTableIsBuilt)
{
    const std::shared_ptr<PLYSchema_Element> aLayout = GetParam().Layout();
    EXPECT_EQ (ErrorOf ([&] { BuildTable (GetParam().Format, {aLayout}); }), GetParam().Message);
}

TEST_P (Refusal, NeverForAnElementWithoutRecords)
{
    const std::shared_ptr<PLYSchema_Element> aLayout = GetParam().Layout();
    aLayout->Count = 0;
    PLYRM_DriverTable aTable;
    EXPECT_EQ (ErrorOf ([&] { aTable = BuildTable (GetParam().Format, {aLayout}); }), "");
    EXPECT_EQ (aTable.size(), 1u);
}

// What the messages of a slot's type add for the writer of the file.
#define MORVI_TEST_SLOT_TYPES                                                                                         \
    "; the slots read only the types \"char\", \"uchar\", \"uint8\", \"short\", \"ushort\", \"int\", \"int32\", "      \
    "\"uint\", \"float\", \"float32\", so write this property as one of them"
#define MORVI_TEST_BINARY_FLOAT                                                                                       \
    "; in a binary file this slot reads only \"float\", \"float32\", so write these values as float, or write the "   \
    "file as ASCII, where the slot reads any of the slot types"

const char* const theXYZ[] = {"property float x", "property float y", "property float z"};

std::shared_ptr<PLYSchema_Element> VertexWith (const char* theFourthLine)
{
    return MakeVertex (1, Lines ({theXYZ[0], theXYZ[1], theXYZ[2], theFourthLine}));
}

INSTANTIATE_TEST_SUITE_P (
    Messages, Refusal,
    testing::Values (
        RefusalCase {"DoubleCoordinate",
                     [] { return MakeVertex (1, Lines ({"property double x", theXYZ[1], theXYZ[2]})); }, theAscii,
                     "Element \"vertex\", property 1 \"x\" of type \"double\": no reader in format ascii"
                     MORVI_TEST_SLOT_TYPES " (byte offset 100)"},
        RefusalCase {"BinaryUCharCoordinate",
                     [] { return MakeVertex (1, Lines ({theXYZ[0], "property uchar y", theXYZ[2]})); }, theLittle,
                     "Element \"vertex\", property 2 \"y\" of type \"uchar\": no reader in format"
                     " binary_little_endian" MORVI_TEST_BINARY_FLOAT " (byte offset 120)"},
        RefusalCase {"ListCoordinate",
                     [] { return MakeVertex (1, Lines ({theXYZ[0], theXYZ[1], "property list uchar float z"})); },
                     theBig,
                     "Element \"vertex\", property 3 \"z\" of type \"list uchar float\": no reader in format"
                     " binary_big_endian (byte offset 140)"},
        RefusalCase {"MissingCoordinate", [] { return MakeVertex (1, Lines ({theXYZ[0], theXYZ[1]})); }, theAscii,
                     "Element \"vertex\": no property line declares z (line 3 of the element), so it has no reader in"
                     " format ascii (byte offset 5)"},
        RefusalCase {"CommentInACoordinateSlot",
                     [] { return MakeVertex (1, Lines ({"comment float x", theXYZ[0], theXYZ[1], theXYZ[2]})); },
                     theAscii,
                     "Element \"vertex\": no property line declares x (line 1 of the element), so it has no reader in"
                     " format ascii (byte offset 5)"},
        RefusalCase {"Int16IndexItems",
                     [] { return MakeFace (1, Lines ({"property list uchar int16 vertex_indices"})); }, theBig,
                     "Element \"face\", property 1 \"vertex_indices\" of item type \"int16\": no reader in"
                     " format binary_big_endian (byte offset 100)"},
        RefusalCase {"FloatIndexCount",
                     [] { return MakeFace (1, Lines ({"property list float int vertex_indices"})); }, theAscii,
                     "Element \"face\", property 1 \"vertex_indices\" of count type \"float\": no reader in"
                     " format ascii (byte offset 100)"},
        RefusalCase {"ScalarIndexList", [] { return MakeFace (1, Lines ({"property int vertex_indices"})); },
                     theAscii,
                     "Element \"face\", property 1 \"vertex_indices\" of type \"int\": no list reader in format"
                     " ascii (byte offset 100)"},
        RefusalCase {"NoIndexList", [] { return MakeFace (1, Lines ({})); }, theLittle,
                     "Element \"face\": no property line declares the vertex index list (line 1 of the element), so it"
                     " has no reader in format binary_little_endian (byte offset 5)"},
        RefusalCase {"DoubleItemsInASecondList",
                     [] {
                         return MakeFace (1, Lines ({"property list uchar int vertex_indices",
                                                     "property list uchar double uv"}));
                     },
                     theAscii,
                     "Element \"face\", property 2 \"uv\" of item type \"double\": no reader in format ascii"
                     " (byte offset 120)"},
        RefusalCase {"BinaryIntItemsInAThirdList",
                     [] {
                         return MakeFace (1, Lines ({"property list uchar int vertex_indices",
                                                     "property list uchar float uv", "property list uchar int ids"}));
                     },
                     theLittle,
                     "Element \"face\", property 3 \"ids\" of item type \"int\": no reader in format"
                     " binary_little_endian (byte offset 140)"},
        RefusalCase {"FloatInATextureIntegerSlot",
                     [] {
                         return MakeMultyTextureVertex (
                             1, Lines ({"property float a", "property float b", "property float c"}));
                     },
                     theAscii,
                     "Element \"multi_texture_vertex\", property 1 \"a\" of type \"float\": no reader in format"
                     " ascii (byte offset 100)"},
        RefusalCase {"TextureVertexMissingItsThird",
                     [] { return MakeMultyTextureVertex (1, Lines ({"property int a", "property float b"})); },
                     theLittle,
                     "Element \"multi_texture_vertex\": no property line declares the third value (line 3 of the"
                     " element), so it has no reader in format binary_little_endian (byte offset 5)"},
        RefusalCase {"TextureFaceWithoutItsList",
                     [] { return MakeMultyTextureFace (1, Lines ({"property int a", "property int b"})); },
                     theAscii,
                     "Element \"multi_texture_face\": no property line declares the list (line 3 of the element), so it"
                     " has no reader in format ascii (byte offset 5)"},
        RefusalCase {"UnknownWidthPassedOver", [] { return VertexWith ("property float16 w"); }, theLittle,
                     "Element \"vertex\", property 4 \"w\" of type \"float16\": no known width in format"
                     " binary_little_endian (byte offset 160)"},
        RefusalCase {"UnknownWidthColour",
                     [] {
                         return MakeVertex (1, Lines ({theXYZ[0], theXYZ[1], theXYZ[2], "property half red",
                                                       "property half green", "property half blue"}));
                     },
                     theBig,
                     "Element \"vertex\", property 4 \"red\" of type \"half\": no known width in format"
                     " binary_big_endian (byte offset 160)"},
        RefusalCase {"FloatCountPassedOver", [] { return VertexWith ("property list float int ids"); }, theLittle,
                     "Element \"vertex\", property 4 \"ids\" of count type \"float\": no count reader in format"
                     " binary_little_endian (byte offset 160)"},
        RefusalCase {"UnknownCountWidthPassedOver", [] { return VertexWith ("property list foo int ids"); }, theBig,
                     "Element \"vertex\", property 4 \"ids\" of count type \"foo\": no known width in format"
                     " binary_big_endian (byte offset 160)"},
        RefusalCase {"UnknownItemWidthPassedOver", [] { return VertexWith ("property list uint16 bar ids"); },
                     theLittle,
                     "Element \"vertex\", property 4 \"ids\" of item type \"bar\": no known width in format"
                     " binary_little_endian (byte offset 160)"},
        RefusalCase {"NoFormat",
                     [] { return MakeFace (1, Lines ({"property list uchar int vertex_indices"})); },
                     PLYSchema_Format::Undefined,
                     "Element \"face\": the header declares no known format (byte offset 5)"}),
    [] (const testing::TestParamInfo<RefusalCase>& theInfo) { return std::string (theInfo.param.Name); });

TEST (Refusal, NoneForWhatCanBePassedOver)
{
    // Unknown words take no width in ASCII; PLY's other type names have one.
    EXPECT_EQ (ErrorOf ([] { BuildTable (theAscii, {VertexWith ("property float16 w")}); }), "");
    EXPECT_EQ (ErrorOf ([] { BuildTable (theAscii, {VertexWith ("property list foo bar w")}); }), "");
    EXPECT_EQ (ErrorOf ([] {
                   BuildTable (theLittle, {MakeVertex (1, Lines ({theXYZ[0], theXYZ[1], theXYZ[2],
                                                                  "property int16 red", "property float64 w",
                                                                  "property list uint32 int8 ids"}))});
               }),
               "");
}

// Two elements of one name: the second is read by the first one's driver.
struct RedeclarationCase
{
    const char* Second;
    bool IsRefused;
};

TEST (Refusal, SecondElementWithOtherValues)
{
    const RedeclarationCase theCases[] = {
        {"property float w", true},                  // one property more
        {"property int z", true},                    // another slot type
        {"property list uchar float z", true},       // a list for a scalar
        {"property double z", true},                 // no slot type, but another width
        {"property float32 another_name", false},    // names and spellings are not compared
    };
    for (const RedeclarationCase& aCase : theCases) {
        SCOPED_TRACE (aCase.Second);
        const auto aFirst = MakeVertex (1, Lines ({theXYZ[0], theXYZ[1], "property float z"}));
        const bool isExtra = std::string (aCase.Second) == "property float w";
        const auto aSecond = isExtra ? MakeVertex (3, Lines ({theXYZ[0], theXYZ[1], theXYZ[2], aCase.Second}))
                                     : MakeVertex (3, Lines ({theXYZ[0], theXYZ[1], aCase.Second}));
        aSecond->Offset = 50;
        const std::string aMessage = ErrorOf ([&] { BuildTable (theAscii, {aFirst, aSecond}); });
        EXPECT_EQ (aMessage, aCase.IsRefused
                                 ? "Element \"vertex\": declared again with other properties (byte offset 50)"
                                 : "");
        aSecond->Count = 0;
        EXPECT_EQ (ErrorOf ([&] { BuildTable (theAscii, {aFirst, aSecond}); }), "");
    }
}

TEST (Refusal, SecondElementReadByAnUnreadableFirstDriver)
{
    const auto aFirst = MakeVertex (0, Lines ({"property double x", theXYZ[1], theXYZ[2]}));
    const auto aSecond = MakeVertex (2, Lines ({"property double x", theXYZ[1], theXYZ[2]}));
    EXPECT_EQ (ErrorOf ([&] { BuildTable (theAscii, {aFirst, aSecond}); }),
               "Element \"vertex\", property 1 \"x\" of type \"double\": no reader in format ascii"
               MORVI_TEST_SLOT_TYPES " (byte offset 100)");
}

TEST (Refusal, ElementOfAnotherNameThatCannotBePassedOver)
{
    const auto aCamera = MakeOther ("camera", 1, Lines ({"property float16 w"}));
    const auto aSkipper = [&] (PLYSchema_Format theFormat) {
        return ErrorOf ([&] { PLYRM_ElementSkipper (*aCamera, theFormat, SkipperFor (theFormat)); });
    };
    EXPECT_EQ (aSkipper (theLittle), "Element \"camera\", property 1 \"w\" of type \"float16\": no known width"
                                     " in format binary_little_endian (byte offset 100)");
    EXPECT_EQ (aSkipper (PLYSchema_Format::Undefined),
               "Element \"camera\": the header declares no known format (byte offset 5)");
    EXPECT_EQ (aSkipper (theAscii), "");
    aCamera->Count = 0;
    EXPECT_EQ (aSkipper (theBig), "");
    EXPECT_EQ (aSkipper (PLYSchema_Format::Undefined), "");
    // Nothing to pass over needs no format.
    const auto aMaterial = MakeOther ("material", 3, Lines ({}));
    EXPECT_EQ (ErrorOf ([&] {
                   PLYRM_ElementSkipper (*aMaterial, PLYSchema_Format::Undefined,
                                         SkipperFor (PLYSchema_Format::Undefined));
               }),
               "");
}

} // namespace
} // namespace internal
} // namespace morvi
