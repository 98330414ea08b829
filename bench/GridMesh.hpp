// A square grid mesh as a PLY file: Side × Side vertices of float x y z
// (optionally nx ny nz after z) and uchar red green blue, and two triangles
// per grid cell as "list uchar int". The values are a smooth height field
// with short decimal coordinates, so that an ASCII file looks like what
// scanners and exporters write.
#pragma once

#include "bench/GridEncoding.hpp"

#include <cstdint>
#include <string>

namespace morviply {
namespace bench {

class GridMesh
{
public:
    GridMesh (int theSide, bool theHasNormals) : mySide (theSide), myHasNormals (theHasNormals) {}

    int64_t VertexCount() const { return static_cast<int64_t> (mySide) * mySide; }
    int64_t FaceCount() const { return 2 * static_cast<int64_t> (mySide - 1) * (mySide - 1); }
    bool HasNormals() const { return myHasNormals; }

    // Writes the mesh; throws std::runtime_error when the file cannot be
    // written.
    void Write (const std::string& thePath, GridEncoding theEncoding) const;

private:
    int mySide;
    bool myHasNormals;
};

} // namespace bench
} // namespace morviply
