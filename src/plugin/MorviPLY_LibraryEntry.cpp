// The plug-in library's entry routine. Loading the plug-in builds nothing
// that allocates (the header parser's keyword strings are built on first
// use), so that no allocation failure can arise inside the dynamic loader;
// on Windows the entry routine turns off thread attach and detach
// notifications, which the plug-in, starting no threads and keeping no
// per-thread state, has no use for.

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
