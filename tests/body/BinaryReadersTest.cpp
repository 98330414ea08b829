/*
 * Checks that each binary reader takes exactly the bytes of its width, in the byte order given to
 * its constructor, and returns the right value. Every table entry is used twice: once with all its
 * bytes, and once with the last one cut off, where the read must throw and leave the position
 * alone. The readers are wrapped by With into one function type, so that a single table can hold
 * them all. A separate test reads past zero bytes.
 */
#include "body/BodyFixtures.hpp"

#include "body/PLYRM_BinaryReaderChar.hpp"
#include "body/PLYRM_BinaryReaderFloat.hpp"
#include "body/PLYRM_BinaryReaderInt.hpp"
#include "body/PLYRM_BinaryReaderShort.hpp"
#include "body/PLYRM_BinaryReaderUChar.hpp"
#include "body/PLYRM_BinaryReaderUInt.hpp"
#include "body/PLYRM_BinaryReaderUShort.hpp"
#include "PLYRM_ReadError.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace morvi {
namespace internal {
namespace {

using test::HeapSource;

// One value read from `Bytes`, placed one byte into the data so that no read
// can rely on alignment.
struct BinaryCase
{
    const char* Name;
    std::function<double (PLYRM_ByteSource&)> Read;
    // An entry with a zero byte must be built with an explicit length: from a plain literal,
    // "\x3F\x80\x00\x00" would keep only its first two bytes.
    std::string Bytes;
    double Expected;
};

void PrintTo (const BinaryCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.Name;
}

// Makes a fresh reader for every call, with the byte order captured here. The result widens to
// double, which is exact for all the types read.
template <class Reader>
std::function<double (PLYRM_ByteSource&)> With (bool theIsBigEndian)
{
    return [theIsBigEndian] (PLYRM_ByteSource& theSource) -> double {
        return Reader (theIsBigEndian).Read (theSource);
    };
}

class BinaryRead : public testing::TestWithParam<BinaryCase>
{};

TEST_P (BinaryRead, TakesItsWidthInItsByteOrder)
{
    HeapSource aData ("x" + GetParam().Bytes);
    aData.Source.Position = 1;
    EXPECT_EQ (GetParam().Read (aData.Source), GetParam().Expected);
    // The value is the last thing in the data, so a reader that takes too few bytes is caught
    // here.
    EXPECT_EQ (aData.Source.Position, aData.Source.Length);
}

TEST_P (BinaryRead, DataEndingInsideTheValueThrows)
{
    const std::string& aBytes = GetParam().Bytes;
    // For a one-byte value nothing is left but the "x", so the read starts exactly at the end of
    // the data.
    HeapSource aData ("x" + aBytes.substr (0, aBytes.size() - 1));
    aData.Source.Position = 1;
    try {
        GetParam().Read (aData.Source);
        // Returns from the test at once, so the position check at the end runs only after the
        // expected exception.
        FAIL() << "read past the end";
    } catch (const PLYRM_ReadError& anError) {
        // The message names the full width of the value and the offset where it starts, not the
        // offset where the data ran out.
        EXPECT_EQ (std::string (anError.what()),
                   "The data ends inside a " + std::to_string (aBytes.size()) + "-byte value (byte offset 1)");
        EXPECT_EQ (anError.Offset(), 1u);
    }
    // A failed read consumes nothing, unlike a refused token in the ASCII readers.
    EXPECT_EQ (aData.Source.Position, 1u);
}

// The same two bytes 01 02 give 0x0102 = 258 in big-endian order and 0x0201 = 513 in little-endian
// order. The unsigned int reader returns the bits as a signed value: FF FF FF FF is -1, and 00 00
// 00 80 in little-endian order is -2147483648.
INSTANTIATE_TEST_SUITE_P (
    Values, BinaryRead,
    testing::Values (
        BinaryCase {"CharIsSigned", With<PLYRM_BinaryReaderChar> (false), "\xFF", -1},
        BinaryCase {"UCharIsUnsigned", With<PLYRM_BinaryReaderUChar> (true), "\xFF", 255},
        BinaryCase {"ShortBigEndian", With<PLYRM_BinaryReaderShort> (true), "\xFF\xFE", -2},
        BinaryCase {"ShortLittleEndian", With<PLYRM_BinaryReaderShort> (false), "\xFE\xFF", -2},
        BinaryCase {"UShortBigEndian", With<PLYRM_BinaryReaderUShort> (true), "\x01\x02", 258},
        BinaryCase {"UShortLittleEndian", With<PLYRM_BinaryReaderUShort> (false), "\x01\x02", 513},
        BinaryCase {"UShortLargest", With<PLYRM_BinaryReaderUShort> (false), "\xFF\xFF", 65535},
        BinaryCase {"IntBigEndian", With<PLYRM_BinaryReaderInt> (true), std::string ("\x01\x02\x03\x04", 4), 16909060},
        BinaryCase {"IntLittleEndian", With<PLYRM_BinaryReaderInt> (false), std::string ("\x04\x03\x02\x01", 4),
                    16909060},
        BinaryCase {"IntNegative", With<PLYRM_BinaryReaderInt> (false), "\xFE\xFF\xFF\xFF", -2},
        BinaryCase {"UIntKeepsItsBits", With<PLYRM_BinaryReaderUInt> (true), "\xFF\xFF\xFF\xFF", -1},
        BinaryCase {"UIntLittleEndian", With<PLYRM_BinaryReaderUInt> (false), std::string ("\x00\x00\x00\x80", 4),
                    -2147483648.0},
        BinaryCase {"FloatBigEndian", With<PLYRM_BinaryReaderFloat> (true), std::string ("\x3F\x80\x00\x00", 4), 1.0},
        BinaryCase {"FloatLittleEndian", With<PLYRM_BinaryReaderFloat> (false), std::string ("\x00\x00\x80\xBF", 4),
                    -1.0}),
    [] (const testing::TestParamInfo<BinaryCase>& theInfo) { return std::string (theInfo.param.Name); });

TEST (BinaryRead, ReadsOnPastAZeroByte)
{
    // Size ends at the first zero byte; the body goes on to Length.
    HeapSource aData (std::string ("\x00\x00\x00\x00\x07\x00", 6));
    EXPECT_EQ (aData.Source.Size, 0u);
    EXPECT_EQ (PLYRM_BinaryReaderInt (false).Read (aData.Source), 0);
    // Starts at offset 4, just after the int: 07 00 in little-endian order is 7. That uses up all
    // six bytes, so the next read has nothing left and throws.
    EXPECT_EQ (PLYRM_BinaryReaderUShort (false).Read (aData.Source), 7);
    EXPECT_THROW (PLYRM_BinaryReaderUChar (false).Read (aData.Source), PLYRM_ReadError);
}

} // namespace
} // namespace internal
} // namespace morvi
