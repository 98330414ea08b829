#pragma once

#include "body/PLYRM_AsciiToken.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"

#include <cstdint>
#include <cstring>

namespace morvi {
namespace internal {

// The one way every ASCII integer reader reads: the digits at the position
// (a sign ends them, so a negative value cannot be read), taken as
// PLYRM_AsciiIntegerConversion takes them, which refuses an empty run and
// any value above 2147483647 with boost::bad_lexical_cast. The byte that
// ends the digits is passed over whatever it is, then the separators after
// it, as PLYRM_AsciiToken::ScanInteger does; the source has moved on before
// a refusal too.
//
// The digits are converted while they are scanned: an index token of a
// face list is read in one pass over its bytes, eight at a time where eight
// are left. Only a run that may not convert (none, over ten digits, or a
// large value) goes to the conversion, which then decides.
struct PLYRM_AsciiInteger
{
    static int32_t Read (PLYRM_ByteSource& theSource)
    {
        const char* const aData = theSource.Data;
        const uint64_t anEnd = theSource.Length;
        const uint64_t aStart = theSource.Position;
        uint64_t aValue = 0;
        uint64_t aDigits = ReadShortRun (aData + aStart, anEnd - aStart, aValue);
        if (aDigits == theNoShortRun) {
            // Ten digits cannot overflow 64 bits; a longer run, which may
            // still convert after leading zeros, is taken again below.
            aValue = 0;
            aDigits = 0;
            for (; aStart + aDigits < anEnd; ++aDigits) {
                const unsigned aDigit = static_cast<unsigned char> (aData[aStart + aDigits]) - unsigned {'0'};
                if (aDigit > 9) {
                    break;
                }
                aValue = 10 * aValue + aDigit;
            }
        }
        uint64_t aPosition = aStart + aDigits;
        if (aPosition < anEnd) {
            ++aPosition;
        }
        theSource.Position = PLYRM_AsciiToken::SkipSeparators (aData, aPosition, anEnd);
        if (aDigits == 0 || aDigits > 10 || aValue > INT32_MAX) {
            return PLYRM_AsciiIntegerConversion::Convert (aData + aStart, aDigits);
        }
        return static_cast<int32_t> (aValue);
    }

private:
    static constexpr uint64_t theNoShortRun = ~uint64_t {0};

    // A run of fewer than eight digits followed by another byte, the whole
    // of an index or a colour, read eight bytes at a time: the number of
    // digits (0 too) with their value, or theNoShortRun when fewer than
    // eight bytes are left or all eight are digits.
    static uint64_t ReadShortRun (const char* theBytes, uint64_t theLeft, uint64_t& theValue)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        constexpr uint64_t theOnes = 0x0101010101010101u;
        if (theLeft < 8) {
            return theNoShortRun;
        }
        uint64_t aWord;
        std::memcpy (&aWord, theBytes, sizeof aWord);
        // Each byte less '0': a digit gives 0 to 9. A byte below '0'
        // borrows from the bytes after it, and one above 0x89 carries into
        // them below, but only bytes after the first non-digit change so.
        const uint64_t aValues = aWord - '0' * theOnes;
        const uint64_t aNonDigits = (aValues | (aValues + (0x80 - 10) * theOnes)) & 0x80 * theOnes;
        if (aNonDigits == 0) {
            return theNoShortRun;
        }
        const unsigned aCount = static_cast<unsigned> (__builtin_ctzll (aNonDigits)) / 8;
        if (aCount == 0) {
            theValue = 0;
            return 0;
        }
        // The digits moved to the top bytes, zeros (leading zeros of the
        // number) below them, then summed in pairs, fours and eights: the
        // first byte holds the most significant digit.
        uint64_t aSum = aValues << (64 - 8 * aCount);
        aSum = (aSum * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FFu;
        aSum = (aSum * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFFu;
        theValue = (aSum * (10000 * (uint64_t {1} << 32) + 1)) >> 32;
        return aCount;
#else
        static_cast<void> (theBytes);
        static_cast<void> (theLeft);
        static_cast<void> (theValue);
        return theNoShortRun;
#endif
    }
};

} // namespace internal
} // namespace morvi
