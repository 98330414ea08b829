// Writes a grid mesh in the three encodings:
//
//   morviply_grid SIDE FOLDER [--normals]
//
// gives FOLDER/grid-SIDE-ascii.ply, grid-SIDE-binary_le.ply and
// grid-SIDE-binary_be.ply (with "-normals" before ".ply" when asked), each of
// SIDE × SIDE vertices and 2 (SIDE - 1)² triangles.

#include "bench/GridEncoding.hpp"
#include "bench/GridMesh.hpp"

#include <cstdio>
#include <exception>
#include <string>

int main (int theArgc, char** theArgv)
{
    using namespace morviply::bench;
    const bool aHasNormals = theArgc == 4 && std::string (theArgv[3]) == "--normals";
    if (theArgc != 3 && !aHasNormals) {
        std::fprintf (stderr, "usage: morviply_grid SIDE FOLDER [--normals]\n");
        return 2;
    }
    try {
        const int aSide = std::stoi (theArgv[1]);
        if (aSide < 2) {
            std::fprintf (stderr, "morviply_grid: SIDE must be at least 2\n");
            return 2;
        }
        const GridMesh aMesh (aSide, aHasNormals);
        for (const GridEncoding anEncoding :
             {GridEncoding::Ascii, GridEncoding::BinaryLittleEndian, GridEncoding::BinaryBigEndian}) {
            const std::string aPath = std::string (theArgv[2]) + "/grid-" + std::to_string (aSide) + "-"
                                      + ShortName (anEncoding) + (aHasNormals ? "-normals" : "") + ".ply";
            aMesh.Write (aPath, anEncoding);
            std::printf ("%s\n", aPath.c_str());
        }
        return 0;
    } catch (const std::exception& theError) {
        std::fprintf (stderr, "morviply_grid: %s\n", theError.what());
        return 1;
    }
}
