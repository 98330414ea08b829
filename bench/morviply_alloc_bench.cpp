// The host allocator's wrapper against the allocator beneath it: blocks of
// the sizes a read makes by the million (an index list, a vertex record, a
// face record), made in bulk and given back, through morvi_malloc and
// morvi_free and through mi_malloc and mi_free directly. The difference is
// what the wrapper costs a read per block.

#include "host/Morvi_Memory.hpp"

#include <benchmark/benchmark.h>
#include <mimalloc.h>

#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t theBlocks = 4096;

template <void* (*Take) (std::size_t), void (*GiveBack) (void*)>
void MakeAndGiveBack (benchmark::State& theState)
{
    const std::size_t aSize = static_cast<std::size_t> (theState.range (0));
    std::vector<void*> aBlocks (theBlocks);
    for (auto _ : theState) {
        for (void*& aBlock : aBlocks) {
            aBlock = Take (aSize);
        }
        benchmark::DoNotOptimize (aBlocks.data());
        for (void* aBlock : aBlocks) {
            GiveBack (aBlock);
        }
    }
    theState.SetItemsProcessed (static_cast<int64_t> (theState.iterations() * theBlocks));
}

void* BareTake (std::size_t theSize)
{
    return mi_malloc (theSize);
}

void BareGiveBack (void* theBlock)
{
    mi_free (theBlock);
}

} // namespace

BENCHMARK_TEMPLATE (MakeAndGiveBack, morvi_malloc, morvi_free)->Name ("morvi_malloc")->Arg (16)->Arg (40)->Arg (88);
BENCHMARK_TEMPLATE (MakeAndGiveBack, BareTake, BareGiveBack)->Name ("mi_malloc")->Arg (16)->Arg (40)->Arg (88);

BENCHMARK_MAIN();
