/*
 * Finds the plug-in library, loads it and asks it for converter factories. The helpers in the
 * unnamed namespace come in a Windows and a POSIX set with the same signatures, so the class
 * itself has no platform branches. BesideProgram supplies a default path, the constructor loads a
 * path and keeps the handle, and CreateFactory looks up the entry point through that handle on
 * each call. The handle is never null in a finished object.
 */
#include "tools/run/PluginLibrary.hpp"

#include <filesystem>
#include <stdexcept>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

namespace morviply {

namespace {

const char* const theEntryName = "CreateConverterFactory";

#if defined(_WIN32)

void* Load (const std::string& thePath)
{
    // The wide call takes UTF-16, so names outside the system's code page can be loaded.
    return LoadLibraryW (morvi::Base_UTF16String (thePath.c_str()).ToNativePath().c_str());
}

void Unload (void* theHandle)
{
    FreeLibrary (static_cast<HMODULE> (theHandle));
}

Base_CreateConverterFactoryFunction FindEntry (void* theHandle)
{
    // Through the generic function type, which may be cast to any other.
    return reinterpret_cast<Base_CreateConverterFactoryFunction> (reinterpret_cast<void (*)()> (
        GetProcAddress (static_cast<HMODULE> (theHandle), theEntryName)));
}

std::string LoaderError (const std::string& thePath)
{
    return thePath + ": system error " + std::to_string (GetLastError());
}

std::filesystem::path ProgramPath()
{
    wchar_t aPath[MAX_PATH];
    const DWORD aLength = GetModuleFileNameW (nullptr, aPath, MAX_PATH);
    // On failure the length is 0, which gives the empty path that BesideProgram checks for.
    return std::filesystem::path (std::wstring (aPath, aLength));
}

#else

void* Load (const std::string& thePath)
{
    // RTLD_NOW makes a missing symbol fail here, where it can be reported, instead of at a later
    // call. RTLD_LOCAL keeps the plug-in's symbols from serving libraries loaded afterwards.
    return dlopen (thePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void Unload (void* theHandle)
{
    dlclose (theHandle);
}

Base_CreateConverterFactoryFunction FindEntry (void* theHandle)
{
    return reinterpret_cast<Base_CreateConverterFactoryFunction> (dlsym (theHandle, theEntryName));
}

// The loader's message names the library itself.
std::string LoaderError (const std::string& thePath)
{
    // Kept in a variable because dlerror() clears the message: a second call would answer null.
    const char* aText = dlerror();
    return aText ? aText : thePath + ": unknown reason";
}

std::filesystem::path ProgramPath()
{
    std::error_code anError;
    // With an error_code the call gives an empty path instead of throwing, for instance where
    // /proc is not there.
    return std::filesystem::read_symlink ("/proc/self/exe", anError);
}

#endif

} // namespace

PluginLibrary::PluginLibrary (const std::string& thePath)
    : myPath (thePath), myHandle (Load (thePath))
{
    if (!myHandle) {
        // The destructor does not run after this throw, so Unload never sees a null handle.
        throw std::runtime_error ("cannot load the plug-in: " + LoaderError (thePath));
    }
}

PluginLibrary::~PluginLibrary()
{
    Unload (myHandle);
}

std::unique_ptr<morvi::Base_ConverterExportedFactory> PluginLibrary::CreateFactory() const
{
    const Base_CreateConverterFactoryFunction aCreate = FindEntry (myHandle);
    if (!aCreate) {
        throw std::runtime_error (std::string ("the plug-in has no ") + theEntryName + ": "
                                  + LoaderError (myPath));
    }
    // Owned at once, so the factory is deleted on every way out. Its code lives in the library, so
    // it must not outlive this object.
    std::unique_ptr<morvi::Base_ConverterExportedFactory> aFactory (aCreate());
    if (!aFactory) {
        throw std::runtime_error ("the plug-in " + myPath + " made no converter factory");
    }
    return aFactory;
}

std::string PluginLibrary::BesideProgram()
{
    // Without the program's own path the bare name is left to the loader's
    // search, which also looks in the folders the program was linked with.
    const std::filesystem::path aProgram = ProgramPath();
    if (aProgram.empty()) {
        return MORVIPLY_PLUGIN_FILE_NAME;
    }
    const std::filesystem::path aBeside = aProgram.parent_path() / MORVIPLY_PLUGIN_FILE_NAME;
#if defined(MORVIPLY_PLUGIN_LIBRARY_DIR)
    // Installed, the program is in bin/ and the plug-in in lib/.
    const std::filesystem::path anInstalled =
        aProgram.parent_path() / MORVIPLY_PLUGIN_LIBRARY_DIR / MORVIPLY_PLUGIN_FILE_NAME;
    std::error_code anError;
    // The program's own folder wins if both files exist. If neither does, the path beside the
    // program is still returned, and loading it then reports the failure.
    if (!std::filesystem::exists (aBeside, anError) && std::filesystem::exists (anInstalled, anError)) {
        // Normalising removes steps such as "bin/..": with "../lib" as the directory,
        // /opt/bin/../lib becomes /opt/lib.
        return anInstalled.lexically_normal().u8string();
    }
#endif
    return aBeside.u8string();
}

} // namespace morviply
