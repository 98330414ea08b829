// The practical limit for an ASCII grid file: one pass over the text with
// std::from_chars for every value, straight into flat arrays.
#pragma once

#include "bench/FlatMesh.hpp"
#include "bench/GridHeader.hpp"

namespace morviply {
namespace bench {

class StraightAsciiDecoder
{
public:
    // Decodes the body from theBegin to theEnd; throws std::runtime_error
    // for a value that does not convert or data that ends early.
    static FlatMesh Decode (const GridHeader& theHeader, const char* theBegin, const char* theEnd);
};

} // namespace bench
} // namespace morviply
