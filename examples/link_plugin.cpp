// Reads a PLY file with the plug-in linked in: link_plugin FILE.ply
#include <PLY_ErrorPlace.hpp>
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
    morvi::ModelData_Model aModel;
    try {
        if (!aReader.ReadFile (argv[1])) {
            std::cerr << argv[1] << ": cannot be opened\n";
            return 1;
        }
        aReader.Transfer (aModel);
    } catch (const std::exception& theError) {
        // Whatever its class, the error tells its kind and where it was
        // found: "data ends early: Element "vertex", record 3 of 8, ...".
        std::cerr << argv[1] << ": " << morvi::PLY_ErrorText (theError) << '\n';
        return 1;
    }

    const morvi::ModelData_IndexedTriangleSet aMesh = aModel.Root (0).Representation().PolyShape();
    std::cout << "points " << aMesh.NumberOfPoints() << '\n'
              << "polygons " << aMesh.NumberOfPolygons() << '\n'
              << "colours " << aMesh.NumberOfColors() << '\n';
    return 0;
}
