// How far the process's memory rose above where it stood when the probe was
// made: the largest growth of its peak resident size, its peak address
// space and its address space now (on Windows: committed memory, peak and
// now). Coarse, but it shows an allocation made from a declared count of
// records before the data is there: a block that size takes gigabytes of
// address space even while nothing writes to it.
//
// The peaks are high-water marks of the whole process. The resident one is
// set back when the probe is made; the address-space one cannot be, so an
// earlier, larger peak in the same process (CTest runs every test in a
// process of its own, but the test tables are built before) hides a passing
// growth below it. A block the read keeps, such as room reserved in the
// reader's records, shows in the address space now.
#pragma once

#include <algorithm>
#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace morvi {
namespace test {

class PeakMemory
{
public:
    PeakMemory()
    {
#if defined(__GLIBC__)
        // Free heap pages go back to the system first, so that memory the
        // measured code takes shows as growth even where the heap had room.
        malloc_trim (0);
#endif
#if !defined(_WIN32)
        // "5" resets the resident high-water mark to the current size.
        std::ofstream ("/proc/self/clear_refs") << "5";
#endif
        myBefore = Take();
    }

    // Bytes by which the process's memory rose since the probe was made.
    uint64_t Growth() const
    {
        const Sizes anAfter = Take();
        return std::max ({Rise (myBefore.PeakResident, anAfter.PeakResident),
                          Rise (myBefore.PeakAddressed, anAfter.PeakAddressed),
                          Rise (myBefore.Addressed, anAfter.Addressed)});
    }

private:
    struct Sizes
    {
        uint64_t PeakResident = 0;
        uint64_t PeakAddressed = 0;
        uint64_t Addressed = 0;
    };

    static uint64_t Rise (uint64_t theBefore, uint64_t theAfter)
    {
        return theAfter > theBefore ? theAfter - theBefore : 0;
    }

    static Sizes Take()
    {
        Sizes aSizes;
#if defined(_WIN32)
        PROCESS_MEMORY_COUNTERS aCounters {};
        aCounters.cb = sizeof (aCounters);
        GetProcessMemoryInfo (GetCurrentProcess(), &aCounters, sizeof (aCounters));
        aSizes.PeakResident = aCounters.PeakWorkingSetSize;
        aSizes.PeakAddressed = aCounters.PeakPagefileUsage;
        aSizes.Addressed = aCounters.PagefileUsage;
#else
        // Lines such as "VmHWM:     1234 kB".
        std::ifstream aStatus ("/proc/self/status");
        std::string aLine;
        while (std::getline (aStatus, aLine)) {
            std::istringstream aFields (aLine);
            std::string aKey;
            uint64_t aKilobytes = 0;
            aFields >> aKey >> aKilobytes;
            if (aKey == "VmHWM:") {
                aSizes.PeakResident = aKilobytes * 1024;
            } else if (aKey == "VmPeak:") {
                aSizes.PeakAddressed = aKilobytes * 1024;
            } else if (aKey == "VmSize:") {
                aSizes.Addressed = aKilobytes * 1024;
            }
        }
#endif
        return aSizes;
    }

    Sizes myBefore;
};

} // namespace test
} // namespace morvi
