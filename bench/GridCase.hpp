// One grid file of the benchmarks: its size, encoding and whether its
// vertices carry normals, with the names that the reports give it.
#pragma once

#include "bench/GridEncoding.hpp"
#include "bench/GridMesh.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace morviply {
namespace bench {

struct GridCase
{
    int Side;
    GridEncoding Encoding;
    bool HasNormals;

    // "binary_le/1M", "ascii+normals/4M".
    std::string Name() const
    {
        const int64_t aVertices = GridMesh (Side, HasNormals).VertexCount();
        const std::string aSize = aVertices % 1000000 == 0 ? std::to_string (aVertices / 1000000) + "M"
                                                            : std::to_string (aVertices);
        return std::string (ShortName (Encoding)) + (HasNormals ? "+normals" : "") + "/" + aSize;
    }

    int64_t Records() const
    {
        const GridMesh aMesh (Side, HasNormals);
        return aMesh.VertexCount() + aMesh.FaceCount();
    }

    // The files measured: the three encodings at 1 M and 4 M vertices, and
    // at 1 M vertices once more with normals, which the reader passes over.
    static std::vector<GridCase> All()
    {
        std::vector<GridCase> aCases;
        for (const int aSide : {1000, 2000}) {
            for (const GridEncoding anEncoding :
                 {GridEncoding::BinaryLittleEndian, GridEncoding::BinaryBigEndian, GridEncoding::Ascii}) {
                aCases.push_back ({aSide, anEncoding, false});
            }
        }
        for (const GridEncoding anEncoding :
             {GridEncoding::BinaryLittleEndian, GridEncoding::BinaryBigEndian, GridEncoding::Ascii}) {
            aCases.push_back ({1000, anEncoding, true});
        }
        return aCases;
    }
};

} // namespace bench
} // namespace morviply
