#include "body/BodyFixtures.hpp"

#include "body/PLYRM_AsciiReaderFloat.hpp"
#include "body/PLYRM_AsciiReaderUChar.hpp"
#include "body/PLYRM_AsciiSpaceSkipper.hpp"
#include "body/PLYRM_BinaryReaderChar.hpp"
#include "body/PLYRM_BinaryReaderInt.hpp"
#include "body/PLYRM_BinaryReaderUChar.hpp"
#include "body/PLYRM_BinarySpaceSkipper.hpp"
#include "body/PLYRM_List.hpp"
#include "PLYRM_ReadError.hpp"

#include "host/Base_Allocator.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace internal {
namespace {

using test::ByteWriter;
using test::HeapSource;

TEST (ListRead, AsciiCountThenItems)
{
    const PLYRM_List<PLYRM_BaseFloatReader> aList (Base_MakeShared<PLYRM_AsciiReaderUChar>(),
                                                   Base_MakeShared<PLYRM_AsciiReaderFloat>(), 1);
    HeapSource aData ("3 0.5 1 -2\n0\n");
    PLYSchema_ValueList<float> aValues {9.0f};
    aList.Read (aData.Source, aValues);
    EXPECT_EQ (aValues, (PLYSchema_ValueList<float> {9.0f, 0.5f, 1.0f, -2.0f}));
    aList.Read (aData.Source, aValues);
    EXPECT_EQ (aValues.size(), 4u);
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

TEST (ListRead, ZeroOrNegativeCountConsumesOnlyTheCount)
{
    const PLYRM_List<PLYRM_BaseIntegerReader> aList (Base_MakeShared<PLYRM_BinaryReaderChar> (false),
                                                     Base_MakeShared<PLYRM_BinaryReaderInt> (false), 4);
    for (int aCount : {0, -1}) {
        HeapSource aData (ByteWriter (false).U8 (static_cast<uint32_t> (aCount) & 0xFF).I32 (7).Bytes());
        PLYSchema_ValueList<int32_t> aValues;
        aList.Read (aData.Source, aValues);
        EXPECT_TRUE (aValues.empty());
        EXPECT_EQ (aData.Source.Position, 1u);
    }
}

TEST (ListRead, BinaryIndicesTakeThirteenBytes)
{
    const PLYRM_List<PLYRM_BaseIntegerReader> aList (Base_MakeShared<PLYRM_BinaryReaderChar> (false),
                                                     Base_MakeShared<PLYRM_BinaryReaderInt> (false), 4);
    HeapSource aData (ByteWriter (false).U8 (3).I32 (0).I32 (1).I32 (2).U8 (9).Bytes());
    PLYSchema_ValueList<int32_t> aValues;
    aList.Read (aData.Source, aValues);
    EXPECT_EQ (aValues, (PLYSchema_ValueList<int32_t> {0, 1, 2}));
    EXPECT_EQ (aData.Source.Position, 13u);
}

TEST (ListRead, MakesRoomForAllItemsAtOnceWhenTheDataHoldsThem)
{
    const PLYRM_List<PLYRM_BaseIntegerReader> aList (Base_MakeShared<PLYRM_BinaryReaderUChar> (false),
                                                     Base_MakeShared<PLYRM_BinaryReaderInt> (false), 4);
    HeapSource aData (ByteWriter (false).U8 (3).I32 (0).I32 (1).I32 (2).Bytes());
    PLYSchema_ValueList<int32_t> aValues;
    aList.Read (aData.Source, aValues);
    EXPECT_EQ (aValues, (PLYSchema_ValueList<int32_t> {0, 1, 2}));
    EXPECT_EQ (aValues.capacity(), 3u);
}

// A count of 255 four-byte items over eight bytes of data: the read fails
// at the end of the data, and no room was made from the count.
TEST (ListRead, MakesNoRoomFromACountTheDataCannotHold)
{
    const PLYRM_List<PLYRM_BaseIntegerReader> aList (Base_MakeShared<PLYRM_BinaryReaderUChar> (false),
                                                     Base_MakeShared<PLYRM_BinaryReaderInt> (false), 4);
    HeapSource aData (ByteWriter (false).U8 (255).I32 (0).I32 (1).Bytes());
    PLYSchema_ValueList<int32_t> aValues;
    EXPECT_THROW (aList.Read (aData.Source, aValues), PLYRM_ReadError);
    EXPECT_EQ (aValues, (PLYSchema_ValueList<int32_t> {0, 1}));
    EXPECT_LT (aValues.capacity(), 255u);
}

TEST (SpaceSkipper, AsciiPassesLineEndsOnly)
{
    HeapSource aData ("\r\n\n\r 1");
    PLYRM_AsciiSpaceSkipper().Skip (aData.Source);
    EXPECT_EQ (aData.Source.Position, 4u);
    HeapSource anEnd ("\n\r");
    PLYRM_AsciiSpaceSkipper().Skip (anEnd.Source);
    EXPECT_EQ (anEnd.Source.Position, 2u);
}

TEST (SpaceSkipper, BinaryPassesNothing)
{
    HeapSource aData ("\r\n");
    PLYRM_BinarySpaceSkipper().Skip (aData.Source);
    EXPECT_EQ (aData.Source.Position, 0u);
}

} // namespace
} // namespace internal
} // namespace morvi
