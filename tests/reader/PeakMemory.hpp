// How far the process's memory rose above where it stood when the probe was
// made: the larger of the growth of its peak resident size and of its peak
// address space (or, on Windows, committed memory). Coarse, but it shows an
// allocation made from a declared count of records before the data is
// there: a block that size reserves gigabytes of address space even while
// nothing writes to it.
//
// The peaks are high-water marks of the whole process. The resident one is
// set back when the probe is made; the address-space one cannot be, so an
// earlier, larger peak in the same process would hide growth below it. CTest
// runs every test in a process of its own.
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
        Take (myResident, myAddressed);
    }

    // Bytes by which the peaks rose since the probe was made.
    uint64_t Growth() const
    {
        uint64_t aResident = 0;
        uint64_t anAddressed = 0;
        Take (aResident, anAddressed);
        return std::max (Rise (myResident, aResident), Rise (myAddressed, anAddressed));
    }

private:
    static uint64_t Rise (uint64_t theBefore, uint64_t theAfter)
    {
        return theAfter > theBefore ? theAfter - theBefore : 0;
    }

    static void Take (uint64_t& theResident, uint64_t& theAddressed)
    {
#if defined(_WIN32)
        PROCESS_MEMORY_COUNTERS aCounters {};
        aCounters.cb = sizeof (aCounters);
        GetProcessMemoryInfo (GetCurrentProcess(), &aCounters, sizeof (aCounters));
        theResident = aCounters.PeakWorkingSetSize;
        theAddressed = aCounters.PeakPagefileUsage;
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
                theResident = aKilobytes * 1024;
            } else if (aKey == "VmPeak:") {
                theAddressed = aKilobytes * 1024;
            }
        }
#endif
    }

    uint64_t myResident = 0;
    uint64_t myAddressed = 0;
};

} // namespace test
} // namespace morvi
