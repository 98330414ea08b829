/*
 * Builds driver tables from hand-written property lines and checks which reader object ends up in
 * each slot, without reading any record data. A test makes layouts with the fixture helpers, hands
 * them to BuildTable together with a format, fetches a driver by its keyword through DriverOf and
 * compares the dynamic type of its readers. A null reader is an expected result as well: the slot
 * is then unbound. Slots are filled by the position of the property line, not by the property's
 * name. Drivers are held by reference into the table, so the tests that inspect one keep the table
 * in a local variable.
 */
#include "body/BodyFixtures.hpp"

#include "body/PLYRM_AsciiReaderChar.hpp"
#include "body/PLYRM_AsciiReaderFloat.hpp"
#include "body/PLYRM_AsciiReaderInt.hpp"
#include "body/PLYRM_AsciiReaderShort.hpp"
#include "body/PLYRM_AsciiReaderUChar.hpp"
#include "body/PLYRM_AsciiReaderUInt.hpp"
#include "body/PLYRM_AsciiReaderUShort.hpp"
#include "body/PLYRM_BinaryReaderChar.hpp"
#include "body/PLYRM_BinaryReaderFloat.hpp"
#include "body/PLYRM_BinaryReaderInt.hpp"
#include "body/PLYRM_BinaryReaderShort.hpp"
#include "body/PLYRM_BinaryReaderUChar.hpp"
#include "body/PLYRM_BinaryReaderUInt.hpp"
#include "body/PLYRM_BinaryReaderUShort.hpp"
#include "body/PLYRM_FaceDriver.hpp"
#include "body/PLYRM_MultyTextureFaceDriver.hpp"
#include "body/PLYRM_MultyTextureVertexDriver.hpp"
#include "body/PLYRM_VertexDriver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace morvi {
namespace internal {
namespace {

using test::BuildTable;
using test::IsExactly;
using test::Lines;
using test::MakeFace;
using test::MakeMultyTextureFace;
using test::MakeMultyTextureVertex;
using test::MakeVertex;

// Sorting makes the result independent of the order in which the table is iterated, so it can be
// compared with a literal list. The literals in the tests must therefore be in alphabetical order.
std::vector<std::string> Keys (const PLYRM_DriverTable& theTable)
{
    std::vector<std::string> aKeys;
    for (const auto& anEntry : theTable) {
        aKeys.push_back (anEntry.first);
    }
    std::sort (aKeys.begin(), aKeys.end());
    return aKeys;
}

// Casting to a reference makes a driver of another class throw std::bad_cast, which fails the test
// at once instead of giving back a null pointer that each caller would have to check. The result
// refers to the object held by the table, so it must not be used after the table is gone.
template <class Driver>
const Driver& DriverOf (const PLYRM_DriverTable& theTable, const std::string& theKey)
{
    return dynamic_cast<const Driver&> (*theTable.at (theKey));
}

// A null pointer gives false, so a dynamic_pointer_cast that did not match shows up as a failed
// expectation and not as a crash. Callers cast to the concrete binary reader first, because the
// byte order is asked of that class.
template <class Reader>
bool IsBinary (const std::shared_ptr<Reader>& theReader, bool theIsBigEndian)
{
    return theReader && theReader->IsBigEndian() == theIsBigEndian;
}

TEST (DriverTable, KeysAreTheElementKeywords)
{
    const auto aVertex = MakeVertex (1, Lines ({"property float x", "property float y", "property float z"}));
    const auto aFace = MakeFace (1, Lines ({"property list uchar int vertex_indices"}));
    // The layouts go in as vertex, then face; the expected list has them the other way round only
    // because Keys sorts.
    EXPECT_EQ (Keys (BuildTable (PLYSchema_Format::Ascii, {aVertex, aFace})),
               (std::vector<std::string> {"face", "vertex"}));
    // An element that is not passed in gets no entry, so the table does not contain a fixed set of
    // keywords.
    EXPECT_EQ (Keys (BuildTable (PLYSchema_Format::Ascii, {aVertex})), (std::vector<std::string> {"vertex"}));
    const auto aTextureVertex =
        MakeMultyTextureVertex (1, Lines ({"property int id", "property float u", "property float v"}));
    const auto aTextureFace = MakeMultyTextureFace (
        1, Lines ({"property int a", "property int b", "property list uchar int texture_indices"}));
    EXPECT_EQ (Keys (BuildTable (PLYSchema_Format::BinaryLittleEndian, {aTextureVertex, aTextureFace})),
               (std::vector<std::string> {"multi_texture_face", "multi_texture_vertex"}));
}

// The first three property lines fill the coordinate slots and the next three the colour slots. In
// text, a coordinate gets a float reader and a uchar colour gets the reader of its own integer
// type.
TEST (DriverTable, AsciiVertexReaders)
{
    const PLYRM_DriverTable aTable = BuildTable (
        PLYSchema_Format::Ascii,
        {MakeVertex (1, Lines ({"property float x", "property float y", "property float z", "property uchar red",
                                "property uchar green", "property uchar blue"}))});
    const auto& aDriver = DriverOf<PLYRM_VertexDriver> (aTable, "vertex");
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aDriver.XReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aDriver.YReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aDriver.ZReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUChar> (aDriver.RedReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUChar> (aDriver.GreenReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUChar> (aDriver.BlueReader()));
    // Every slot has a reader of its own.
    EXPECT_NE (aDriver.XReader(), aDriver.YReader());
    EXPECT_NE (aDriver.RedReader(), aDriver.BlueReader());
}

// A text number such as 3 can be parsed as a float whatever its declared type, so int coordinates
// still bind float readers. With no fourth to sixth property line there is nothing to bind for the
// colour, and the three colour readers stay null.
TEST (DriverTable, AsciiIntegerCoordinatesReadAsFloatsWithoutColour)
{
    const PLYRM_DriverTable aTable = BuildTable (
        PLYSchema_Format::Ascii, {MakeVertex (1, Lines ({"property int x", "property int y", "property int z"}))});
    const auto& aDriver = DriverOf<PLYRM_VertexDriver> (aTable, "vertex");
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aDriver.XReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aDriver.ZReader()));
    EXPECT_FALSE (aDriver.RedReader());
    EXPECT_FALSE (aDriver.GreenReader());
    EXPECT_FALSE (aDriver.BlueReader());
}

// The property lines mix float with float32 and uchar with uint8; both spellings must lead to the
// same reader class. The byte order comes from the format alone and is handed to each reader.
TEST (DriverTable, BinaryBigEndianVertexReaders)
{
    const PLYRM_DriverTable aTable = BuildTable (
        PLYSchema_Format::BinaryBigEndian,
        {MakeVertex (1, Lines ({"property float x", "property float32 y", "property float z", "property uchar red",
                                "property uint8 green", "property uchar blue"}))});
    const auto& aDriver = DriverOf<PLYRM_VertexDriver> (aTable, "vertex");
    for (const auto& aReader : {aDriver.XReader(), aDriver.YReader(), aDriver.ZReader()}) {
        EXPECT_TRUE (IsExactly<PLYRM_BinaryReaderFloat> (aReader));
        EXPECT_TRUE (IsBinary (std::dynamic_pointer_cast<PLYRM_BinaryReaderFloat> (aReader), true));
    }
    // The flag is checked on the colour readers too, although byte order cannot change the value
    // of a single byte.
    for (const auto& aReader : {aDriver.RedReader(), aDriver.GreenReader(), aDriver.BlueReader()}) {
        EXPECT_TRUE (IsExactly<PLYRM_BinaryReaderUChar> (aReader));
        EXPECT_TRUE (IsBinary (std::dynamic_pointer_cast<PLYRM_BinaryReaderUChar> (aReader), true));
    }
}

// The lines stand in the right positions for a colour, but those slots take integer types only. A
// float there leaves them unbound, even in text, while the driver itself is still created from its
// coordinates.
TEST (DriverTable, FloatColourHasNoReaders)
{
    const PLYRM_DriverTable aTable = BuildTable (
        PLYSchema_Format::Ascii,
        {MakeVertex (1, Lines ({"property float x", "property float y", "property float z", "property float r",
                                "property float g", "property float b"}))});
    const auto& aDriver = DriverOf<PLYRM_VertexDriver> (aTable, "vertex");
    EXPECT_FALSE (aDriver.RedReader());
    EXPECT_FALSE (aDriver.GreenReader());
    EXPECT_FALSE (aDriver.BlueReader());
}

TEST (DriverTable, BinaryLittleEndianFaceReaders)
{
    const PLYRM_DriverTable aTable =
        BuildTable (PLYSchema_Format::BinaryLittleEndian,
                    {MakeFace (1, Lines ({"property list uchar int vertex_indices",
                                          "property list uchar float texcoord"}))});
    const auto& aDriver = DriverOf<PLYRM_FaceDriver> (aTable, "face");
    EXPECT_TRUE (IsExactly<PLYRM_BinaryReaderUChar> (aDriver.IndexList().CountReader()));
    EXPECT_TRUE (IsExactly<PLYRM_BinaryReaderInt> (aDriver.IndexList().ItemReader()));
    // The expected flag is false here, meaning little endian. Only the item reader is checked, as
    // the count is one byte wide.
    EXPECT_TRUE (IsBinary (std::dynamic_pointer_cast<PLYRM_BinaryReaderInt> (aDriver.IndexList().ItemReader()),
                           false));
    // ASSERT stops the test here when the list is absent, since the next lines dereference it.
    ASSERT_TRUE (aDriver.SecondList());
    EXPECT_TRUE (IsExactly<PLYRM_BinaryReaderUChar> (aDriver.SecondList()->CountReader()));
    EXPECT_TRUE (IsExactly<PLYRM_BinaryReaderFloat> (aDriver.SecondList()->ItemReader()));
    // Two list lines were declared, so the optional third list has nothing to bind to.
    EXPECT_FALSE (aDriver.ThirdList());
}

// Integer slots keep the declared type, so ushort, char and int each get their own reader. Float
// slots do not: the short in the third vertex slot is read from text by a float reader. In the
// list, uchar selects the count reader and uint the item reader.
TEST (DriverTable, MultyTextureReaders)
{
    const PLYRM_DriverTable aTable = BuildTable (
        PLYSchema_Format::Ascii,
        {MakeMultyTextureVertex (1, Lines ({"property int id", "property float u", "property short v"})),
         MakeMultyTextureFace (1, Lines ({"property ushort a", "property char b",
                                          "property list uchar uint texture_indices"}))});
    const auto& aVertex = DriverOf<PLYRM_MultyTextureVertexDriver> (aTable, "multi_texture_vertex");
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderInt> (aVertex.FirstReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aVertex.SecondReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderFloat> (aVertex.ThirdReader()));
    const auto& aFace = DriverOf<PLYRM_MultyTextureFaceDriver> (aTable, "multi_texture_face");
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUShort> (aFace.FirstReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderChar> (aFace.SecondReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUChar> (aFace.List().CountReader()));
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUInt> (aFace.List().ItemReader()));
}

// The reader chosen for each type word and format, for a float slot and an
// integer slot (an element without records keeps a driver whatever it can
// read).
struct ChoiceCase
{
    // Type word exactly as it is put into the property line; aliases such as int32 are cases of
    // their own.
    const char* Word;
    PLYSchema_Format Format;
    // Expected class for the second and third slots of the driver.
    const std::type_info* FloatReader;      // null: no reader
    // Expected class for the first slot; null again means no reader. The pointers stay valid
    // because type_info objects live as long as the program.
    const std::type_info* IntegerReader;
};

// Each case puts one type word in all three slots of a multi-texture vertex: the first slot takes
// an integer, the other two a float. For example, short in ASCII expects a short reader and two
// float readers, whereas short in little endian expects a short reader and two nulls, because
// binary bytes cannot be reinterpreted as a float.
TEST (DriverTable, ReaderChoiceByTypeAndFormat)
{
    constexpr PLYSchema_Format anAscii = PLYSchema_Format::Ascii;
    constexpr PLYSchema_Format aLittle = PLYSchema_Format::BinaryLittleEndian;
    constexpr PLYSchema_Format aBig = PLYSchema_Format::BinaryBigEndian;
    constexpr PLYSchema_Format anUndefined = PLYSchema_Format::Undefined;
    const std::type_info* aFloat = &typeid (PLYRM_AsciiReaderFloat);
    // In text, a float slot accepts the integer words and float but not double. In binary it
    // accepts only a float word, and an integer slot needs a matching integer word. The int16 row
    // binds nothing, unlike short and int32, and an undefined format binds nothing either.
    const ChoiceCase theCases[] = {
        {"char", anAscii, aFloat, &typeid (PLYRM_AsciiReaderChar)},
        {"uchar", anAscii, aFloat, &typeid (PLYRM_AsciiReaderUChar)},
        {"short", anAscii, aFloat, &typeid (PLYRM_AsciiReaderShort)},
        {"ushort", anAscii, aFloat, &typeid (PLYRM_AsciiReaderUShort)},
        {"int", anAscii, aFloat, &typeid (PLYRM_AsciiReaderInt)},
        {"uint", anAscii, aFloat, &typeid (PLYRM_AsciiReaderUInt)},
        {"float", anAscii, aFloat, nullptr},
        {"double", anAscii, nullptr, nullptr},
        {"char", aLittle, nullptr, &typeid (PLYRM_BinaryReaderChar)},
        {"uchar", aBig, nullptr, &typeid (PLYRM_BinaryReaderUChar)},
        {"short", aLittle, nullptr, &typeid (PLYRM_BinaryReaderShort)},
        {"ushort", aBig, nullptr, &typeid (PLYRM_BinaryReaderUShort)},
        {"int32", aLittle, nullptr, &typeid (PLYRM_BinaryReaderInt)},
        {"uint", aBig, nullptr, &typeid (PLYRM_BinaryReaderUInt)},
        {"float32", aLittle, &typeid (PLYRM_BinaryReaderFloat), nullptr},
        {"int16", aBig, nullptr, nullptr},
        {"float", anUndefined, nullptr, nullptr},
        {"int", anUndefined, nullptr, nullptr},
    };
    for (const ChoiceCase& aCase : theCases) {
        // All cases share the same assertions, so the trace is what tells which row failed.
        SCOPED_TRACE (std::string (aCase.Word) + " in format " + std::to_string (static_cast<int> (aCase.Format)));
        const std::string aLine = std::string ("property ") + aCase.Word + " v";
        // With zero records the table keeps the driver even for the double row, where all three
        // slots are null and DriverOf would otherwise have nothing to return.
        const auto aLayout = MakeMultyTextureVertex (0, Lines ({aLine.c_str(), aLine.c_str(), aLine.c_str()}));
        const PLYRM_DriverTable aTable = BuildTable (aCase.Format, {aLayout});
        const auto& aDriver = DriverOf<PLYRM_MultyTextureVertexDriver> (aTable, "multi_texture_vertex");
        for (const auto& aReader : {aDriver.SecondReader(), aDriver.ThirdReader()}) {
            if (aCase.FloatReader) {
                // Applying typeid to a dereferenced null pointer throws, so the reader must be
                // present first. A failed ASSERT leaves the whole test, and later rows are then
                // not run.
                ASSERT_TRUE (aReader);
                // Equality goes through type_index because the address of a type_info need not be
                // unique for a type.
                EXPECT_EQ (std::type_index (typeid (*aReader)), std::type_index (*aCase.FloatReader));
            } else {
                EXPECT_FALSE (aReader);
            }
        }
        if (aCase.IntegerReader) {
            ASSERT_TRUE (aDriver.FirstReader());
            EXPECT_EQ (std::type_index (typeid (*aDriver.FirstReader())), std::type_index (*aCase.IntegerReader));
        } else {
            EXPECT_FALSE (aDriver.FirstReader());
        }
    }
}

TEST (DriverTable, SecondElementOfAKeywordIsReadByTheFirstDriver)
{
    // Same values, other names and spellings, and a comment line that would
    // leave the second element's own colour unbound.
    const auto aFirst = MakeVertex (1, Lines ({"property float x", "property float y", "property float z",
                                               "property uchar red", "property uchar green", "property uchar blue"}));
    const auto aSecond = MakeVertex (2, Lines ({"property float32 a", "property float b", "property float c",
                                                "comment here", "property uint8 r", "property uchar g",
                                                "property uchar b"}));
    // Order matters: the first layout decides the bindings. Its fourth line is a uchar, so the red
    // reader exists; built from the second layout, the fourth line would be the comment and red
    // would be null. The differing record counts, 1 and 2, do not prevent the sharing.
    const PLYRM_DriverTable aTable = BuildTable (PLYSchema_Format::Ascii, {aFirst, aSecond});
    ASSERT_EQ (aTable.size(), 1u);
    EXPECT_TRUE (IsExactly<PLYRM_AsciiReaderUChar> (DriverOf<PLYRM_VertexDriver> (aTable, "vertex").RedReader()));
}

} // namespace
} // namespace internal
} // namespace morvi
