// What the straight-line decoders produce: a grid file's values copied into
// flat arrays, the least any reader has to do with them.
#pragma once

#include <cstdint>
#include <vector>

namespace morviply {
namespace bench {

struct FlatMesh
{
    std::vector<float> Positions;            // x y z per vertex
    std::vector<float> Normals;              // nx ny nz per vertex, when the file has them
    std::vector<unsigned char> Colors;       // red green blue per vertex
    std::vector<unsigned char> FaceSizes;    // the list count of each face
    std::vector<int32_t> Indices;            // every face's indices, one face after another
};

} // namespace bench
} // namespace morviply
