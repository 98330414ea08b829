/*
 * Finds the line around a byte by counting the terminators before it and then scanning on to the
 * line's end.
 */
#include "header/PLYRM_HeaderLine.hpp"

#include "text/PLYRM_Excerpt.hpp"

namespace morvi {
namespace internal {

void PLYRM_HeaderLine::Place (PLY_ErrorPlace& thePlace, const char* theData, uint64_t theSize, uint64_t theOffset,
                              char theTerminator)
{
    const uint64_t anOffset = theOffset < theSize ? theOffset : theSize;
    uint64_t aLine = 1;
    uint64_t aStart = 0;
    for (uint64_t i = 0; i < anOffset; ++i) {
        if (theData[i] == theTerminator) {
            ++aLine;
            aStart = i + 1;
        }
    }
    uint64_t anEnd = aStart;
    while (anEnd < theSize && theData[anEnd] != theTerminator) {
        ++anEnd;
    }
    if (theTerminator == '\n' && anEnd > aStart && theData[anEnd - 1] == '\r') {
        --anEnd;
    }
    thePlace.HeaderLine = aLine;
    thePlace.HeaderText = PLYRM_Excerpt::Of (theData + aStart, anEnd - aStart, PLYRM_Excerpt::theQuotedLineBytes);
    // Parse sets its own offset for a missing terminator, and that one must survive.
    if (!thePlace.Offset) {
        thePlace.Offset = aStart;
    }
}

} // namespace internal
} // namespace morvi
