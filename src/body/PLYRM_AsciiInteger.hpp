#pragma once

#include "body/PLYRM_AsciiIntegerConversion.hpp"
#include "body/PLYRM_AsciiToken.hpp"
#include "schema/PLYRM_ByteSource.hpp"

#include <cstdint>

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
// face list is read in one pass over its bytes. Only a run that may not
// convert (none, over ten digits, or a large value) goes to the conversion,
// which then decides.
struct PLYRM_AsciiInteger
{
    static int32_t Read (PLYRM_ByteSource& theSource)
    {
        const char* const aData = theSource.Data;
        const uint64_t anEnd = theSource.Length;
        const uint64_t aStart = theSource.Position;
        uint64_t aPosition = aStart;
        // Ten digits cannot overflow 64 bits; a longer run, which may still
        // convert after leading zeros, is taken again below.
        uint64_t aValue = 0;
        for (; aPosition < anEnd; ++aPosition) {
            const unsigned aDigit = static_cast<unsigned char> (aData[aPosition]) - unsigned {'0'};
            if (aDigit > 9) {
                break;
            }
            aValue = 10 * aValue + aDigit;
        }
        const uint64_t aDigits = aPosition - aStart;
        if (aPosition < anEnd) {
            ++aPosition;
        }
        theSource.Position = PLYRM_AsciiToken::SkipSeparators (aData, aPosition, anEnd);
        if (aDigits == 0 || aDigits > 10 || aValue > INT32_MAX) {
            return PLYRM_AsciiIntegerConversion::Convert (aData + aStart, aDigits);
        }
        return static_cast<int32_t> (aValue);
    }
};

} // namespace internal
} // namespace morvi
