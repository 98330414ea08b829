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

// Large blocks below are mapped with mmap and their pages moved with
// mremap. They sit above either allocator beneath, so that the sanitizer
// builds, which keep the C library's allocator for AddressSanitizer and
// ThreadSanitizer to watch, run them as the release build does.
#if !defined(_WIN32)
#  include <sys/mman.h>
#  include <sanitizer/asan_interface.h>
#  include <map>
#  include <vector>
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

// A read gives back large arrays (the file's contents, the collected set's
// lists as they grow, the converter's points) while it goes on to make
// others, and a new page costs the kernel more than the work done on it: on
// a virtual machine some microseconds per 4 KiB page, and as much again to
// take it down. So large blocks are mapped here, in whole 2 MiB units, and
// the pages of one given back are kept, mapped and touched, and moved
// (mremap, which moves page tables without touching a page) into the next
// large blocks made: a read touches about as many pages as it holds at its
// peak. What is kept is bounded: no more than the large blocks in use, or
// theLargestKept when that is more, so that a host that reads a file and
// goes on with other work holds at most that much that it no longer uses.
// Large blocks are aligned to theLargePage, so that giving back a small
// block, millions of times a read, costs one test of its address: only a
// small block that happens to start a 2 MiB unit has to be looked up.
// To AddressSanitizer, which does not see these mappings, a large block's
// bytes beyond those asked for, and kept pages, are poisoned, so that a
// read past the end of a large block, or a use of one given back, is
// reported as it would be without them; the poison is lifted again before
// the pages move away or go back to the system, whose addresses others may
// map next.
constexpr std::size_t theLargeBlock = std::size_t (4) << 20;
constexpr std::size_t theLargePage = std::size_t (2) << 20;
constexpr std::size_t theLargestKept = std::size_t (128) << 20;

struct LargeBlocks
{
    std::map<std::uintptr_t, std::size_t> InUse;          // start of each block in use, and its mapped size
    std::vector<std::pair<std::uintptr_t, std::size_t>> Kept; // runs of pages given back, oldest first
    std::size_t InUseBytes = 0;
    std::size_t KeptBytes = 0;
};

std::mutex theLargeMutex;
// Made on first use and never destroyed, so that blocks given back while
// the process ends still find it; it takes its storage from the C heap, not
// from the allocator it serves.
LargeBlocks* theLargeBlocks = nullptr;   // guarded by theLargeMutex

LargeBlocks& Large()
{
    if (!theLargeBlocks) {
        theLargeBlocks = new LargeBlocks();
    }
    return *theLargeBlocks;
}

// Fresh address space of theSize bytes (a multiple of theLargePage) at a
// theLargePage boundary, or null.
void* MapLarge (std::size_t theSize)
{
    void* aMapping
        = mmap (nullptr, theSize + theLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (aMapping == MAP_FAILED) {
        return nullptr;
    }
    const std::uintptr_t aStart = reinterpret_cast<std::uintptr_t> (aMapping);
    const std::uintptr_t anAligned = (aStart + theLargePage - 1) & ~std::uintptr_t (theLargePage - 1);
    if (anAligned > aStart) {
        munmap (aMapping, anAligned - aStart);
    }
    const std::uintptr_t anEnd = aStart + theSize + theLargePage;
    if (anEnd > anAligned + theSize) {
        munmap (reinterpret_cast<void*> (anAligned + theSize), anEnd - anAligned - theSize);
    }
#if defined(MORVICORE_USE_MIMALLOC)
    // Large pages only where the process asked mimalloc for them: the
    // large blocks follow the same page policy as the rest of its memory.
    if (mi_option_is_enabled (mi_option_large_os_pages)) {
        madvise (reinterpret_cast<void*> (anAligned), theSize, MADV_HUGEPAGE);
    }
#endif
    return reinterpret_cast<void*> (anAligned);
}

// Moves kept pages, the most recently given back first, to the start of a
// new block. Each move stays within one 2 MiB unit of what was kept, since
// a move may not span two mappings and pages moved in before make their
// own. A move the system refuses leaves the rest of the block fresh.
void MoveKeptPages (LargeBlocks& theBlocks, std::uintptr_t theTarget, std::size_t theSize)
{
    while (theSize > 0 && !theBlocks.Kept.empty()) {
        std::pair<std::uintptr_t, std::size_t>& aRun = theBlocks.Kept.back();
        const std::uintptr_t aSource = aRun.first + aRun.second - theLargePage;
        ASAN_UNPOISON_MEMORY_REGION (reinterpret_cast<void*> (aSource), theLargePage);
        if (mremap (reinterpret_cast<void*> (aSource), theLargePage, theLargePage, MREMAP_MAYMOVE | MREMAP_FIXED,
                    reinterpret_cast<void*> (theTarget))
            == MAP_FAILED) {
            ASAN_POISON_MEMORY_REGION (reinterpret_cast<void*> (aSource), theLargePage);
            return;
        }
        theBlocks.KeptBytes -= theLargePage;
        aRun.second -= theLargePage;
        if (aRun.second == 0) {
            theBlocks.Kept.pop_back();
        }
        theTarget += theLargePage;
        theSize -= theLargePage;
    }
}

// Gives the oldest kept pages back to the system until what is kept is
// within its bound.
void TrimKept (LargeBlocks& theBlocks)
{
    const std::size_t aBound = theBlocks.InUseBytes > theLargestKept ? theBlocks.InUseBytes : theLargestKept;
    std::size_t aRun = 0;
    while (theBlocks.KeptBytes > aBound) {
        std::pair<std::uintptr_t, std::size_t>& aKept = theBlocks.Kept[aRun];
        const std::size_t anExcess = theBlocks.KeptBytes - aBound;
        const std::size_t aFreed
            = aKept.second < anExcess ? aKept.second : (anExcess + theLargePage - 1) & ~(theLargePage - 1);
        ASAN_UNPOISON_MEMORY_REGION (reinterpret_cast<void*> (aKept.first), aFreed);
        munmap (reinterpret_cast<void*> (aKept.first), aFreed);
        aKept.first += aFreed;
        aKept.second -= aFreed;
        theBlocks.KeptBytes -= aFreed;
        if (aKept.second == 0) {
            ++aRun;
        }
    }
    theBlocks.Kept.erase (theBlocks.Kept.begin(), theBlocks.Kept.begin() + static_cast<std::ptrdiff_t> (aRun));
}

[[gnu::noinline]] void* TakeLargeBlock (std::size_t theSize)
{
    const std::size_t aSize = (theSize + theLargePage - 1) & ~(theLargePage - 1);
    void* aBlock = MapLarge (aSize);
    if (!aBlock) {
        return nullptr;
    }
    const std::uintptr_t aStart = reinterpret_cast<std::uintptr_t> (aBlock);
    const std::lock_guard<std::mutex> aLock (theLargeMutex);
    try {
        LargeBlocks& aBlocks = Large();
        aBlocks.InUse.emplace (aStart, aSize);
        aBlocks.InUseBytes += aSize;
        MoveKeptPages (aBlocks, aStart, aSize);
    } catch (const std::bad_alloc&) {
        munmap (aBlock, aSize);
        return nullptr;
    }
    ASAN_POISON_MEMORY_REGION (static_cast<char*> (aBlock) + theSize, aSize - theSize);
    return aBlock;
}

// A block at a 2 MiB boundary: a large block, whose pages are kept, or a
// small one that happens to start there.
[[gnu::noinline]] void GiveBackAligned (void* theBlock)
{
    {
        const std::lock_guard<std::mutex> aLock (theLargeMutex);
        LargeBlocks& aBlocks = Large();
        const auto aFound = aBlocks.InUse.find (reinterpret_cast<std::uintptr_t> (theBlock));
        if (aFound != aBlocks.InUse.end()) {
            const std::pair<std::uintptr_t, std::size_t> aRun = *aFound;
            aBlocks.InUse.erase (aFound);
            aBlocks.InUseBytes -= aRun.second;
            try {
                aBlocks.Kept.push_back (aRun);
                aBlocks.KeptBytes += aRun.second;
                ASAN_POISON_MEMORY_REGION (theBlock, aRun.second);
            } catch (const std::bad_alloc&) {
                ASAN_UNPOISON_MEMORY_REGION (theBlock, aRun.second);
                munmap (theBlock, aRun.second);
            }
            TrimKept (aBlocks);
            return;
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
    if ((reinterpret_cast<std::uintptr_t> (theBlock) & (theLargePage - 1)) == 0 && theBlock) {
        GiveBackAligned (theBlock);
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
