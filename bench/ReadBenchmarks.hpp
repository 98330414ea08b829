// The in-process benchmarks, per grid file: the straight-line decoder
// ("Limit"), ReadFile alone, and ReadFile followed by Transfer, each with a
// fresh reader per iteration as a host reading one file would make.
#pragma once

#include "bench/GridFiles.hpp"

namespace morviply {
namespace bench {

class ReadBenchmarks
{
public:
    // Registers every benchmark; the files are written on first use.
    static void Register (GridFiles& theFiles);
};

} // namespace bench
} // namespace morviply
