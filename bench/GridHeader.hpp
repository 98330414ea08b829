// The little the straight-line decoders take from a grid file's header: the
// encoding, the two counts, whether the vertices carry normals, and where
// the body begins. It understands the files that GridMesh writes and no
// others.
#pragma once

#include "bench/GridEncoding.hpp"

#include <cstddef>
#include <cstdint>

namespace morviply {
namespace bench {

struct GridHeader
{
    GridEncoding Encoding = GridEncoding::Ascii;
    int64_t VertexCount = 0;
    int64_t FaceCount = 0;
    bool HasNormals = false;
    std::size_t BodyOffset = 0;

    // Throws std::runtime_error for a file that is not a grid file.
    static GridHeader Parse (const char* theData, std::size_t theSize);
};

} // namespace bench
} // namespace morviply
