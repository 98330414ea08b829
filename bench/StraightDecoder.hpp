// The practical limit for reading a grid file: the file mapped as the host
// maps it, its header taken in, and its body copied into flat arrays by the
// straight-line decoder of its encoding.
#pragma once

#include "bench/FlatMesh.hpp"

#include <string>

namespace morviply {
namespace bench {

class StraightDecoder
{
public:
    static FlatMesh Decode (const std::string& thePath);
};

} // namespace bench
} // namespace morviply
