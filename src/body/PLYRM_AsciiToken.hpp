#pragma once

#include "schema/PLYRM_ByteSource.hpp"

#include <cstddef>
#include <cstdint>

namespace morvi {
namespace internal {

// One token of an ASCII body, left in place in the file's contents in
// memory so that converting it copies nothing. Scanning stops at the source's Length.
struct PLYRM_AsciiToken
{
    const char* Begin;
    std::size_t Size;

    // Space, LF and CR separate values; a tab does not.
    static bool IsSeparator (char theByte) { return theByte == ' ' || theByte == '\n' || theByte == '\r'; }

    static bool IsDigit (char theByte) { return theByte >= '0' && theByte <= '9'; }

    // The digits at the position. The byte that ends them is passed over
    // whatever it is (so "3.7" gives 3 and leaves the source on the 7, and a
    // sign ends an empty token), then the separators after it.
    static PLYRM_AsciiToken ScanInteger (PLYRM_ByteSource& theSource)
    {
        const char* aData = theSource.Data;
        const uint64_t anEnd = theSource.Length;
        uint64_t aPosition = theSource.Position;
        while (aPosition < anEnd && IsDigit (aData[aPosition])) {
            ++aPosition;
        }
        const PLYRM_AsciiToken aToken {aData + theSource.Position, aPosition - theSource.Position};
        if (aPosition < anEnd) {
            ++aPosition;
        }
        theSource.Position = SkipSeparators (aData, aPosition, anEnd);
        return aToken;
    }

    // Every byte up to the next separator (a tab included), then the
    // separators after it.
    static PLYRM_AsciiToken ScanText (PLYRM_ByteSource& theSource)
    {
        const char* aData = theSource.Data;
        const uint64_t anEnd = theSource.Length;
        uint64_t aPosition = theSource.Position;
        while (aPosition < anEnd && !IsSeparator (aData[aPosition])) {
            ++aPosition;
        }
        const PLYRM_AsciiToken aToken {aData + theSource.Position, aPosition - theSource.Position};
        theSource.Position = SkipSeparators (aData, aPosition, anEnd);
        return aToken;
    }

    // The first position from thePosition on that holds no separator.
    static uint64_t SkipSeparators (const char* theData, uint64_t thePosition, uint64_t theEnd)
    {
        while (thePosition < theEnd && IsSeparator (theData[thePosition])) {
            ++thePosition;
        }
        return thePosition;
    }
};

} // namespace internal
} // namespace morvi
