// Loads the plug-in at run time, as a host loads its converters, and reads a
// PLY file through it: load_plugin PLUGIN FILE.ply
// (On Windows: LoadLibraryW, GetProcAddress and FreeLibrary in the same places.)
#include <PLY_ErrorPlace.hpp>
#include <host/Base_ConverterExportedFactory.hpp>
#include <host/ModelData_Model.hpp>

#include <dlfcn.h>

#include <exception>
#include <iostream>
#include <memory>

namespace {

// Everything the plug-in makes lives inside this function, so that it is
// gone before the library is closed.
int Read (Base_CreateConverterFactoryFunction theCreate, const char* theFile)
{
    const std::unique_ptr<morvi::Base_ConverterExportedFactory> aFactory (theCreate());
    if (!aFactory->CanReadFile (theFile)) {
        std::cerr << theFile << ": not a file this plug-in reads\n";
        return 1;
    }
    const std::shared_ptr<morvi::Base_Reader> aReader = aFactory->CreateReader();
    morvi::ModelData_Model aModel;
    try {
        if (!aReader->ReadFile (theFile)) {
            std::cerr << theFile << ": cannot be opened\n";
            return 1;
        }
        aReader->Transfer (aModel);
    } catch (const std::exception& theError) {
        // Its kind and place first: "malformed value: Element ...".
        std::cerr << theFile << ": " << morvi::PLY_ErrorText (theError) << '\n';
        return 1;
    }

    const morvi::ModelData_IndexedTriangleSet aMesh = aModel.Root (0).Representation().PolyShape();
    std::cout << "points " << aMesh.NumberOfPoints() << '\n'
              << "polygons " << aMesh.NumberOfPolygons() << '\n'
              << "colours " << aMesh.NumberOfColors() << '\n';
    return 0;
}

} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: load_plugin PLUGIN FILE.ply\n";
        return 2;
    }
    void* aLibrary = dlopen (argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!aLibrary) {
        std::cerr << dlerror() << '\n';
        return 2;
    }
    const auto aCreate =
        reinterpret_cast<Base_CreateConverterFactoryFunction> (dlsym (aLibrary, "CreateConverterFactory"));
    if (!aCreate) {
        std::cerr << argv[1] << ": no CreateConverterFactory\n";
        dlclose (aLibrary);
        return 2;
    }
    const int aStatus = Read (aCreate, argv[2]);
    dlclose (aLibrary);
    return aStatus;
}
