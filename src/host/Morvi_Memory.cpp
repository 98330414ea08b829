#include "host/Morvi_Memory.hpp"

#include <atomic>
#include <cstdlib>

namespace {

// Failure injection. `theArmed` keeps the common path to one relaxed load.
std::atomic<bool> theArmed {false};
std::atomic<long long> theSkip {0};
std::atomic<long long> theFailures {0};
std::atomic<unsigned long long> theAllocations {0};

bool ShouldFail()
{
    if (theSkip.load (std::memory_order_relaxed) > 0) {
        theSkip.fetch_sub (1, std::memory_order_relaxed);
        return false;
    }
    long long aFailures = theFailures.load (std::memory_order_relaxed);
    if (aFailures == 0) {
        theArmed.store (false, std::memory_order_relaxed);
        return false;
    }
    if (aFailures > 0) {
        theFailures.store (aFailures - 1, std::memory_order_relaxed);
    }
    return true;
}

} // namespace

extern "C" {

void* morvi_malloc (std::size_t theSize)
{
    if (theArmed.load (std::memory_order_relaxed) && ShouldFail()) {
        return nullptr;
    }
    void* aBlock = std::malloc (theSize == 0 ? 1 : theSize);
    if (aBlock) {
        theAllocations.fetch_add (1, std::memory_order_relaxed);
    }
    return aBlock;
}

void morvi_free (void* theBlock)
{
    std::free (theBlock);
}

void morvi_fail_allocations (long long theSkipCount, long long theFailureCount)
{
    if (theSkipCount < 0 || theFailureCount == 0) {
        theArmed.store (false, std::memory_order_relaxed);
        return;
    }
    theSkip.store (theSkipCount, std::memory_order_relaxed);
    theFailures.store (theFailureCount, std::memory_order_relaxed);
    theArmed.store (true, std::memory_order_relaxed);
}

unsigned long long morvi_allocation_count (void)
{
    return theAllocations.load (std::memory_order_relaxed);
}

} // extern "C"
