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
        // Windows refuses this for a DLL with static thread-local storage,
        // and the MinGW run time gives every DLL a TLS directory: built with
        // MinGW, the call answers FALSE and thread attach and detach
        // notifications stay on. That is harmless, since this routine does
        // nothing with them, and no reason to refuse loading. A build with
        // Microsoft's compiler gets them turned off as long as the plug-in
        // keeps no thread-local storage.
        DisableThreadLibraryCalls (theInstance);
    }
    return TRUE;
}

#endif
