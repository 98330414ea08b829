// Reads a PLY file and walks the mesh it gives: every point, then every
// polygon with the points of its corners and their colours:
// walk_model FILE.ply
#include <PLY_ErrorPlace.hpp>
#include <PLY_Reader.hpp>
#include <host/ModelData_Model.hpp>

#include <cstddef>
#include <exception>
#include <iostream>

namespace {

void PrintColor (const morvi::ModelData_Color& theColor)
{
    std::cout << " (" << theColor.Value (0) << ' ' << theColor.Value (1) << ' ' << theColor.Value (2)
              << ' ' << theColor.Value (3) << ')';
}

void Walk (const morvi::ModelData_IndexedTriangleSet& theMesh)
{
    for (std::size_t aPoint = 0; aPoint < theMesh.NumberOfPoints(); ++aPoint) {
        const morvi::ModelData_Point& aValue = theMesh.Point (aPoint);
        std::cout << "point " << aPoint << ": " << aValue.X() << ' ' << aValue.Y() << ' ' << aValue.Z()
                  << '\n';
    }
    // Colours are kept per corner, numbered over the whole mesh, as indices
    // into the colours; a mesh without colours has no colour indices.
    const bool aColored = theMesh.NumberOfColorIndices() == theMesh.NumberOfCorners()
                          && theMesh.NumberOfCorners() > 0;
    std::size_t aFirstCorner = 0;
    for (std::size_t aPolygon = 0; aPolygon < theMesh.NumberOfPolygons(); ++aPolygon) {
        const std::size_t aCorners = static_cast<std::size_t> (theMesh.PolygonVertexCount (aPolygon));
        // The indices are kept as the file gives them, also one that names
        // no point of the file.
        std::cout << "polygon " << aPolygon << ": points";
        for (std::size_t aCorner = 0; aCorner < aCorners; ++aCorner) {
            std::cout << ' ' << theMesh.PolygonVertexIndex (aPolygon, aCorner);
        }
        if (aColored) {
            std::cout << "; colours";
            for (std::size_t aCorner = 0; aCorner < aCorners; ++aCorner) {
                const int aColor = theMesh.ColorIndex (aFirstCorner + aCorner);
                PrintColor (theMesh.Color (static_cast<std::size_t> (aColor)));
            }
        }
        std::cout << '\n';
        aFirstCorner += aCorners;
    }
}

} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: walk_model FILE.ply\n";
        return 2;
    }
    morvi::PLY_Reader aReader;
    morvi::ModelData_Model aModel;
    try {
        if (!aReader.ReadFile (argv[1])) {
            std::cerr << argv[1] << ": cannot be opened\n";
            return 1;
        }
        aReader.Transfer (aModel);
        // The reader adds one part, whose representation holds the mesh.
        Walk (aModel.Root (0).Representation().PolyShape());
    } catch (const std::exception& theError) {
        std::cerr << argv[1] << ": " << morvi::PLY_ErrorText (theError) << '\n';
        return 1;
    }
    return 0;
}
