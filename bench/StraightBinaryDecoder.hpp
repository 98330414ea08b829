// The practical limit for a binary grid file: every value copied (and
// byte-swapped where the file's order is not the machine's) straight into
// flat arrays, with no per-value dispatch and no per-record object.
#pragma once

#include "bench/FlatMesh.hpp"
#include "bench/GridHeader.hpp"

namespace morviply {
namespace bench {

class StraightBinaryDecoder
{
public:
    // Decodes the body from theBegin to theEnd; throws std::runtime_error
    // when the data ends early.
    static FlatMesh Decode (const GridHeader& theHeader, const char* theBegin, const char* theEnd);
};

} // namespace bench
} // namespace morviply
