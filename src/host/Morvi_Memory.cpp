#include "host/Morvi_Memory.hpp"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if defined(MORVICORE_USE_MIMALLOC)
#  include <mimalloc.h>
#endif

// The kept block below returns a block's tail to the system with madvise.
// It sits above either allocator beneath, so that the sanitizer builds,
// which keep the C library's allocator for AddressSanitizer and
// ThreadSanitizer to watch, run it as the release build does.
#if !defined(_WIN32)
#  include <sys/mman.h>
#  include <sanitizer/asan_interface.h>
#  if !defined(MORVICORE_USE_MIMALLOC)
#    include <malloc.h>
#  endif
#  define MORVICORE_KEEPS_LARGE_BLOCK
#endif

// A reader makes several blocks per record, millions per file, so the path
// through morvi_malloc and morvi_free is the allocator's own fast path
// behind one relaxed load and a branch that is always taken the same way:
// failure injection and the allocation count cost nothing until a test
// switches them on.

#if defined(__GNUC__) && !defined(_WIN32)
// A pointer's worth of static TLS, which the loader keeps room for even
// when the library is loaded late; the default model would call into the
// loader on every access.
#  define MORVICORE_FAST_TLS __attribute__ ((tls_model ("initial-exec")))
#else
#  define MORVICORE_FAST_TLS
#endif

namespace {

// The allocator beneath the wrapper.

void* Malloc (std::size_t theSize)
{
#if defined(MORVICORE_USE_MIMALLOC)
    return mi_malloc (theSize);
#else
    return std::malloc (theSize == 0 ? 1 : theSize);
#endif
}

void Free (void* theBlock)
{
#if defined(MORVICORE_USE_MIMALLOC)
    mi_free (theBlock);
#else
    std::free (theBlock);
#endif
}

#if defined(MORVICORE_KEEPS_LARGE_BLOCK)

void* MallocAligned (std::size_t theSize, std::size_t theAlignment)
{
#if defined(MORVICORE_USE_MIMALLOC)
    return mi_malloc_aligned (theSize, theAlignment);
#else
    // Not aligned_alloc, whose size must be a multiple of the alignment.
    void* aBlock = nullptr;
    return posix_memalign (&aBlock, theAlignment, theSize) == 0 ? aBlock : nullptr;
#endif
}

std::size_t UsableSize (void* theBlock)
{
#if defined(MORVICORE_USE_MIMALLOC)
    return mi_usable_size (theBlock);
#else
    return malloc_usable_size (theBlock);
#endif
}

// A read gives back large arrays (the file's contents, the converter's
// points) just before it makes others of a like size, and mimalloc returns
// such blocks to the system at once: every new one then costs the kernel a
// fresh page for each 4 KiB or 2 MiB of it, which on a large mesh takes as
// long as reading it. So the largest block given back is kept, mapped, for
// the next large request it can hold; the part of it beyond that request
// is returned to the system, so that a kept block never holds more memory
// than a new one would. Only one block is kept, whatever the process does,
// and none above theLargestKept: a host that reads a file and goes on with
// other work holds at most that much that it no longer uses.
// Large blocks are aligned to theLargeAlignment, so that giving back a small
// block, millions of times a read, costs one test of its address: asking
// mimalloc for a block's size would cost more than giving it back.
// To AddressSanitizer a kept block is still a block in use: it is poisoned
// while kept, and only the bytes asked for are unpoisoned when it is handed
// on, so that a use after free of a large block, or a read past its end,
// is reported as it would be without the kept block.
constexpr std::size_t theLargeBlock = std::size_t (4) << 20;
constexpr std::size_t theLargePage = std::size_t (2) << 20;
constexpr std::size_t theLargeAlignment = std::size_t (64) << 10;
constexpr std::size_t theLargestKept = std::size_t (128) << 20;

std::mutex theKeptMutex;
void* theKeptBlock = nullptr;        // guarded by theKeptMutex
std::size_t theKeptSize = 0;         // usable bytes of theKeptBlock

// A large block: the kept one when it is large enough, else a new one.
[[gnu::noinline]] void* TakeLargeBlock (std::size_t theSize)
{
    void* aBlock = nullptr;
    std::size_t aSize = 0;
    {
        const std::lock_guard<std::mutex> aLock (theKeptMutex);
        if (theKeptBlock && theKeptSize >= theSize) {
            aBlock = theKeptBlock;
            aSize = theKeptSize;
            theKeptBlock = nullptr;
            theKeptSize = 0;
        }
    }
    if (!aBlock) {
        return MallocAligned (theSize, theLargeAlignment);
    }
    ASAN_UNPOISON_MEMORY_REGION (aBlock, theSize);
    const std::uintptr_t aStart = reinterpret_cast<std::uintptr_t> (aBlock);
    const std::uintptr_t aTail = (aStart + theSize + theLargePage - 1) & ~std::uintptr_t (theLargePage - 1);
    const std::uintptr_t anEnd = (aStart + aSize) & ~std::uintptr_t (theLargePage - 1);
    if (aTail < anEnd) {
        madvise (reinterpret_cast<void*> (aTail), anEnd - aTail, MADV_DONTNEED);
    }
    return aBlock;
}

// A block at a large block's alignment: kept when it is large and larger
// than the one kept; whichever is not kept is given back.
[[gnu::noinline]] void KeepOrFree (void* theBlock)
{
    const std::size_t aSize = UsableSize (theBlock);
    if (aSize >= theLargeBlock && aSize <= theLargestKept) {
        const std::lock_guard<std::mutex> aLock (theKeptMutex);
        if (aSize > theKeptSize) {
            ASAN_POISON_MEMORY_REGION (theBlock, aSize);
            std::swap (theBlock, theKeptBlock);
            theKeptSize = aSize;
        }
    }
    Free (theBlock);
}

#endif

void* TakeBlock (std::size_t theSize)
{
#if defined(MORVICORE_KEEPS_LARGE_BLOCK)
    if (theSize >= theLargeBlock) {
        return TakeLargeBlock (theSize);
    }
#endif
    return Malloc (theSize);
}

void GiveBack (void* theBlock)
{
#if defined(MORVICORE_KEEPS_LARGE_BLOCK)
    if ((reinterpret_cast<std::uintptr_t> (theBlock) & (theLargeAlignment - 1)) == 0) {
        KeepOrFree (theBlock);
        return;
    }
#endif
    Free (theBlock);
}

// mimalloc is left to map its memory in the system's 4 KiB pages, not in
// large (2 MiB) ones. A large page costs the kernel far less to map, but it
// takes a whole free 2 MiB block, and on a virtual machine whose balloon
// device reports free memory back to the hypervisor, such blocks are the
// ones taken back after a few seconds of rest: the first touch of each then
// costs a fault in the hypervisor, several times what 4 KiB pages cost,
// which come from smaller free blocks that are never reported. A user reads
// a file after doing something else, on memory that has rested, so that is
// the case chosen for. MIMALLOC_LARGE_OS_PAGES=1 in the environment turns
// large pages on for a process that reads files back to back.

// Set while failure injection or counting is on: the one flag the common
// path loads.
std::atomic<bool> theWatched {false};

// Failure injection.
std::atomic<bool> theArmed {false};
std::atomic<long long> theSkip {0};
std::atomic<long long> theFailures {0};

// Counting, on from the first morvi_allocation_count.
std::atomic<bool> theCounting {false};

void Watch()
{
    theWatched.store (theArmed.load (std::memory_order_relaxed) || theCounting.load (std::memory_order_relaxed),
                      std::memory_order_relaxed);
}

bool ShouldFail()
{
    if (theSkip.load (std::memory_order_relaxed) > 0) {
        theSkip.fetch_sub (1, std::memory_order_relaxed);
        return false;
    }
    long long aFailures = theFailures.load (std::memory_order_relaxed);
    if (aFailures == 0) {
        theArmed.store (false, std::memory_order_relaxed);
        Watch();
        return false;
    }
    if (aFailures > 0) {
        theFailures.store (aFailures - 1, std::memory_order_relaxed);
    }
    return true;
}

#if defined(_WIN32)

// One count shared by all threads. The per-thread counters below are given
// back by a thread-local object's destructor when their thread ends, and
// with MinGW that destructor can run after the thread's thread-local storage
// has been freed.
std::atomic<unsigned long long> theCount {0};

void Count()
{
    theCount.fetch_add (1, std::memory_order_relaxed);
}

#else

// The allocation count, kept per thread: each thread adds to a counter of
// its own, which only it writes, and the total is the sum over all
// counters. A thread's counter is made on its first allocation and, when
// the thread ends, its value goes to `theFinished` and the counter waits
// for the next new thread.
struct ThreadCounter
{
    std::atomic<unsigned long long> Value {0};
    ThreadCounter* Next = nullptr;
    bool InUse = false;
};

// Constant-initialised and never destroyed in effect, so that allocations
// made while the process ends still find it.
std::mutex theCountersMutex;
ThreadCounter* theCounters = nullptr;                       // guarded by theCountersMutex
std::atomic<unsigned long long> theFinished {0};            // counts of threads gone

thread_local ThreadCounter* theThreadCounter MORVICORE_FAST_TLS = nullptr;
thread_local bool theThreadIsEnding MORVICORE_FAST_TLS = false;

// Gives the thread's counter back when the thread ends.
class CounterRelease
{
public:
    void Arm() { myIsArmed = true; }

    ~CounterRelease()
    {
        if (!myIsArmed) {
            return;
        }
        const std::lock_guard<std::mutex> aLock (theCountersMutex);
        ThreadCounter* aCounter = theThreadCounter;
        theFinished.fetch_add (aCounter->Value.load (std::memory_order_relaxed), std::memory_order_relaxed);
        aCounter->Value.store (0, std::memory_order_relaxed);
        aCounter->InUse = false;
        theThreadCounter = nullptr;
        theThreadIsEnding = true;
    }

private:
    bool myIsArmed = false;
};

thread_local CounterRelease theCounterRelease;

ThreadCounter* TakeCounter()
{
    const std::lock_guard<std::mutex> aLock (theCountersMutex);
    for (ThreadCounter* aCounter = theCounters; aCounter; aCounter = aCounter->Next) {
        if (!aCounter->InUse) {
            aCounter->InUse = true;
            return aCounter;
        }
    }
    // Counters are few (one per thread alive at once) and are reused, so
    // they are never given back; they come from the C heap, not from the
    // allocator they count.
    void* aBlock = std::malloc (sizeof (ThreadCounter));
    if (!aBlock) {
        return nullptr;
    }
    ThreadCounter* aCounter = new (aBlock) ThreadCounter();
    aCounter->InUse = true;
    aCounter->Next = theCounters;
    theCounters = aCounter;
    return aCounter;
}

// The first allocation of a thread, and those made while it ends.
[[gnu::noinline]] void CountSlowly()
{
    if (!theThreadIsEnding) {
        theThreadCounter = TakeCounter();
    }
    if (!theThreadCounter) {
        theFinished.fetch_add (1, std::memory_order_relaxed);
        return;
    }
    theCounterRelease.Arm();
    theThreadCounter->Value.store (1, std::memory_order_relaxed);
}

void Count()
{
    ThreadCounter* aCounter = theThreadCounter;
    if (!aCounter) {
        CountSlowly();
        return;
    }
    // Only this thread writes its counter: no read-modify-write is needed.
    aCounter->Value.store (aCounter->Value.load (std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

#endif

// The path of morvi_malloc while a test watches it.
[[gnu::noinline]] void* TakeWatchedBlock (std::size_t theSize)
{
    if (theArmed.load (std::memory_order_relaxed) && ShouldFail()) {
        return nullptr;
    }
    void* aBlock = TakeBlock (theSize);
    if (aBlock && theCounting.load (std::memory_order_relaxed)) {
        Count();
    }
    return aBlock;
}

} // namespace

extern "C" {

void* morvi_malloc (std::size_t theSize)
{
    if (theWatched.load (std::memory_order_relaxed)) {
        return TakeWatchedBlock (theSize);
    }
    return TakeBlock (theSize);
}

void morvi_free (void* theBlock)
{
    GiveBack (theBlock);
}

void morvi_fail_allocations (long long theSkipCount, long long theFailureCount)
{
    if (theSkipCount < 0 || theFailureCount == 0) {
        theArmed.store (false, std::memory_order_relaxed);
        Watch();
        return;
    }
    theSkip.store (theSkipCount, std::memory_order_relaxed);
    theFailures.store (theFailureCount, std::memory_order_relaxed);
    theArmed.store (true, std::memory_order_relaxed);
    Watch();
}

unsigned long long morvi_allocation_count (void)
{
    if (!theCounting.load (std::memory_order_relaxed)) {
        theCounting.store (true, std::memory_order_relaxed);
        Watch();
    }
#if defined(_WIN32)
    return theCount.load (std::memory_order_relaxed);
#else
    const std::lock_guard<std::mutex> aLock (theCountersMutex);
    unsigned long long aTotal = theFinished.load (std::memory_order_relaxed);
    for (const ThreadCounter* aCounter = theCounters; aCounter; aCounter = aCounter->Next) {
        aTotal += aCounter->Value.load (std::memory_order_relaxed);
    }
    return aTotal;
#endif
}

} // extern "C"
