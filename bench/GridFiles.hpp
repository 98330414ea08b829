// The grid files that the benchmarks read, written once per run into a
// temporary folder of their own and removed with it at the end of the run.
#pragma once

#include "bench/GridEncoding.hpp"
#include "bench/GridMesh.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace morviply {
namespace bench {

class GridFiles
{
public:
    // A folder under `theParent`; empty: the system's temporary folder.
    explicit GridFiles (const std::string& theParent);
    GridFiles (const GridFiles&) = delete;
    GridFiles& operator= (const GridFiles&) = delete;
    ~GridFiles();

    // The file of that grid, written on first use.
    const std::string& Path (int theSide, GridEncoding theEncoding, bool theHasNormals);

    static uint64_t FileSize (const std::string& thePath);

private:
    std::string myFolder;
    std::map<std::tuple<int, GridEncoding, bool>, std::string> myPaths;
};

} // namespace bench
} // namespace morviply
