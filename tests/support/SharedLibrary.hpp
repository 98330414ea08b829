// A shared library loaded for the length of a test, such as the plug-in just
// built, with its entry points looked up by name: dlopen on POSIX systems,
// LoadLibraryW on Windows.
#pragma once

#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace morvi {
namespace test {

class SharedLibrary
{
public:
    // Loads the library at the UTF-8 path; throws std::runtime_error with the
    // system's reason when it does not load.
    explicit SharedLibrary (const std::string& thePath)
    {
#if defined(_WIN32)
        std::wstring aPath (thePath.size(), L'\0');
        aPath.resize (static_cast<std::size_t> (MultiByteToWideChar (
            CP_UTF8, 0, thePath.data(), static_cast<int> (thePath.size()),
            aPath.data(), static_cast<int> (aPath.size()))));
        myHandle = LoadLibraryW (aPath.c_str());
        if (!myHandle) {
            throw std::runtime_error ("cannot load " + thePath + ": error "
                                      + std::to_string (GetLastError()));
        }
#else
        myHandle = dlopen (thePath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!myHandle) {
            throw std::runtime_error ("cannot load " + thePath + ": " + dlerror());
        }
#endif
    }

    SharedLibrary (const SharedLibrary&) = delete;
    SharedLibrary& operator= (const SharedLibrary&) = delete;

    ~SharedLibrary()
    {
#if defined(_WIN32)
        FreeLibrary (myHandle);
#else
        dlclose (myHandle);
#endif
    }

    // The exported function of that name, or null when there is none.
    template <typename Function>
    Function* Find (const char* theName) const
    {
#if defined(_WIN32)
        // FARPROC is a function pointer already; the detour through void*
        // keeps GCC's cast-function-type warning quiet.
        void* anAddress = reinterpret_cast<void*> (GetProcAddress (myHandle, theName));
#else
        void* anAddress = dlsym (myHandle, theName);
#endif
        return reinterpret_cast<Function*> (anAddress);
    }

private:
#if defined(_WIN32)
    HMODULE myHandle;
#else
    void* myHandle;
#endif
};

} // namespace test
} // namespace morvi
