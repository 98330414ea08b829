// Reads a PLY file with the plug-in linked in: link_plugin FILE.ply
#include <PLYRM_ReadError.hpp>
#include <PLY_Reader.hpp>
#include <host/ModelData_Model.hpp>

#include <exception>
#include <iostream>

int main (int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: link_plugin FILE.ply\n";
        return 2;
    }
    morvi::PLY_Reader aReader;
    try {
        if (!aReader.ReadFile (argv[1])) {
            std::cerr << argv[1] << ": cannot be opened\n";
            return 1;
        }
    } catch (const morvi::PLY_ReadError& theError) {
        // A file the plug-in cannot read as it stands; what() says where.
        std::cerr << argv[1] << ": not a readable PLY file: " << theError.what() << '\n';
        return 1;
    } catch (const std::exception& theError) {
        std::cerr << argv[1] << ": " << theError.what() << '\n';
        return 1;
    }

    morvi::ModelData_Model aModel;
    aReader.Transfer (aModel);
    const morvi::ModelData_IndexedTriangleSet aMesh = aModel.Root (0).Representation().PolyShape();
    std::cout << "points " << aMesh.NumberOfPoints() << '\n'
              << "polygons " << aMesh.NumberOfPolygons() << '\n'
              << "colours " << aMesh.NumberOfColors() << '\n';
    return 0;
}
