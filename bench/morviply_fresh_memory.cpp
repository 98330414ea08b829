// Touches and gives back memory, so that the next process starts on pages
// that were freed a moment ago:
//
//   morviply_fresh_memory MEBIBYTES
//
// On a virtual machine whose balloon device reports free memory to the
// hypervisor, pages that have stayed free for a few seconds are taken back,
// and the first touch of each one afterwards costs a fault in the
// hypervisor: a cost of the machine, not of the process that meets it,
// which falls on whichever reader starts after a pause and grows with the
// memory it takes. Run before every timed read, this gives every reader the
// same start, the one a machine without such reporting always gives. Linux
// only; the memory is taken in 2 MiB pages where the system offers them, as
// the kernel hands freed pages out again last in, first out.

#include <sys/mman.h>

#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

int main (int theArgc, char** theArgv)
{
    if (theArgc != 2) {
        std::fprintf (stderr, "usage: morviply_fresh_memory MEBIBYTES\n");
        return 2;
    }
    std::size_t aSize = 0;
    try {
        aSize = static_cast<std::size_t> (std::stoul (theArgv[1])) << 20;
    } catch (const std::exception&) {
        std::fprintf (stderr, "morviply_fresh_memory: \"%s\" is no number of mebibytes\n", theArgv[1]);
        return 2;
    }
    void* aBlock = mmap (nullptr, aSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (aBlock == MAP_FAILED) {
        std::perror ("morviply_fresh_memory: mmap");
        return 1;
    }
    madvise (aBlock, aSize, MADV_HUGEPAGE);
    volatile char* aBytes = static_cast<char*> (aBlock);
    for (std::size_t i = 0; i < aSize; i += 4096) {
        aBytes[i] = 1;
    }
    munmap (aBlock, aSize);
    return 0;
}
