#pragma once

#include "PLY_ErrorPlace.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// The header line an error names: a failure found in the header, or a
// refusal of an element or property line, is placed on the whole line, so
// that a reader of the error sees the line as the file holds it.
class PLYRM_HeaderLine
{
public:
    // Sets the header line that holds byte `theOffset` of `theData` (of
    // `theSize` bytes, lines ended by `theTerminator`) in `thePlace`: its
    // number, its text (an excerpt, without a CR before an LF terminator)
    // and, where `thePlace` has no offset yet, its first byte as the offset.
    static void Place (PLY_ErrorPlace& thePlace, const char* theData, uint64_t theSize, uint64_t theOffset,
                       char theTerminator);
};

} // namespace internal
} // namespace morvi
