/*
 * Makes one uniquely named folder, generates a grid into it on first request and remembers the
 * path under side, encoding and normals, so that a repeated request writes nothing.
 */
#include "bench/GridFiles.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace morviply {
namespace bench {

GridFiles::GridFiles (const std::string& theParent)
{
    const std::filesystem::path aParent =
        theParent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path (theParent);
    std::string aTemplate = (aParent / "morviply-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> aName (aTemplate.begin(), aTemplate.end());
    aName.push_back ('\0');
    if (!::mkdtemp (aName.data())) {
        throw std::runtime_error ("cannot make a folder in " + aParent.string());
    }
    myFolder = aName.data();
}

GridFiles::~GridFiles()
{
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code anError;
    std::filesystem::remove_all (myFolder, anError);
}

const std::string& GridFiles::Path (int theSide, GridEncoding theEncoding, bool theHasNormals)
{
    const std::tuple<int, GridEncoding, bool> aKey (theSide, theEncoding, theHasNormals);
    auto aFound = myPaths.find (aKey);
    if (aFound != myPaths.end()) {
        return aFound->second;
    }
    const std::string aPath = myFolder + "/grid-" + std::to_string (theSide) + "-" + ShortName (theEncoding)
                              + (theHasNormals ? "-normals" : "") + ".ply";
    GridMesh (theSide, theHasNormals).Write (aPath, theEncoding);
    // Stored only once Write has returned, so a failed grid is tried again. Map nodes do not move,
    // so the returned reference survives later insertions.
    return myPaths.emplace (aKey, aPath).first->second;
}

uint64_t GridFiles::FileSize (const std::string& thePath)
{
    return static_cast<uint64_t> (std::filesystem::file_size (thePath));
}

} // namespace bench
} // namespace morviply
