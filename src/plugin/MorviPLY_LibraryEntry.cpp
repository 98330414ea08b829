// The plug-in library's entry routine. The process-wide keyword strings of
// the header parser are static objects, built by the run-time library when
// the plug-in is loaded and destroyed when it is unloaded; on Windows the
// entry routine also turns off thread attach and detach notifications, which
// the plug-in, starting no threads and keeping no per-thread state, has no
// use for.

#include "MorviPLY_Export.hpp"

#if defined(_WIN32)

#include <windows.h>

extern "C" BOOL WINAPI DllMain (HINSTANCE theInstance, DWORD theReason, LPVOID)
{
    if (theReason == DLL_PROCESS_ATTACH) {
        // Answers FALSE for a library with static thread-local storage, which
        // the MinGW run time gives every DLL; the notifications then simply
        // keep coming, so this is no reason to refuse loading.
        DisableThreadLibraryCalls (theInstance);
    }
    return TRUE;
}

#endif
