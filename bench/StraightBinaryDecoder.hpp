// The practical limit for a binary grid file: every value copied (and
// byte-swapped where the file's order is not the machine's) straight into
// flat arrays, with no per-value dispatch and no per-record object.
#pragma once

#include "bench/FlatMesh.hpp"

#include <string>

namespace morviply {
namespace bench {

class StraightBinaryDecoder
{
public:
    // Maps and decodes the file; throws std::runtime_error when the data
    // ends early.
    static FlatMesh Decode (const std::string& thePath);
};

} // namespace bench
} // namespace morviply
