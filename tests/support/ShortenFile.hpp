// Shortens a file that a read may hold, as another process would. Under Wine
// the shortening comes from a Unix program: Windows refuses to shorten a file
// that a process maps, but that refusal does not reach a program outside
// Windows, just as it does not reach another machine shortening a file on a
// network share, or the removal of a removable medium.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace morvi {
namespace test {

#if defined(_WIN32)

namespace detail {

// Wine's own entry points, found where Wine is the system.
using UnixFileNameFunction = char* (CDECL*) (const wchar_t*);

inline UnixFileNameFunction WineUnixFileName()
{
    if (!GetProcAddress (GetModuleHandleW (L"ntdll.dll"), "wine_get_version")) {
        return nullptr;
    }
    return reinterpret_cast<UnixFileNameFunction> (
        reinterpret_cast<void*> (GetProcAddress (GetModuleHandleW (L"kernel32.dll"), "wine_get_unix_file_name")));
}

// Starts the Unix program `truncate` on the file and waits until the file is
// as short as asked. Wine gives no handle that waits for a Unix program, so
// the file's size tells when it is done.
inline void TruncateFromUnix (UnixFileNameFunction theUnixFileName, const std::filesystem::path& thePath,
                              std::uintmax_t theSize)
{
    char* aUnixPath = theUnixFileName (std::filesystem::absolute (thePath).wstring().c_str());
    if (!aUnixPath) {
        throw std::runtime_error ("Wine gives no Unix name for " + thePath.string());
    }
    std::wstring aCommandLine = L"Z:\\usr\\bin\\truncate -s " + std::to_wstring (theSize) + L" \"";
    for (const char* aByte = aUnixPath; *aByte; ++aByte) {
        aCommandLine += static_cast<wchar_t> (static_cast<unsigned char> (*aByte));
    }
    aCommandLine += L"\"";
    HeapFree (GetProcessHeap(), 0, aUnixPath);

    STARTUPINFOW aStartup {};
    aStartup.cb = sizeof aStartup;
    PROCESS_INFORMATION aProcess {};
    if (!CreateProcessW (nullptr, aCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &aStartup,
                         &aProcess)) {
        throw std::runtime_error ("cannot start /usr/bin/truncate: error " + std::to_string (GetLastError()));
    }
    for (const HANDLE aHandle : {aProcess.hThread, aProcess.hProcess}) {
        if (aHandle) {
            CloseHandle (aHandle);
        }
    }
    // A bound far beyond any machine's start of a program, so that a
    // truncate that never runs fails the test rather than hangs it.
    const ULONGLONG aLimit = GetTickCount64() + 60000;
    while (std::filesystem::file_size (thePath) != theSize) {
        if (GetTickCount64() > aLimit) {
            throw std::runtime_error ("/usr/bin/truncate did not shorten " + thePath.string());
        }
        Sleep (1);
    }
}

} // namespace detail

#endif

// Leaves the file at the UTF-8 path, as TempFile gives it, `theSize` bytes
// long; throws std::runtime_error, or std::filesystem::filesystem_error, when
// it stays as it was.
inline void ShortenFile (const std::string& theUtf8Path, std::uintmax_t theSize)
{
    const std::filesystem::path aPath = std::filesystem::u8path (theUtf8Path);
#if defined(_WIN32)
    if (const detail::UnixFileNameFunction aUnixFileName = detail::WineUnixFileName()) {
        detail::TruncateFromUnix (aUnixFileName, aPath, theSize);
        return;
    }
#endif
    std::filesystem::resize_file (aPath, theSize);
}

} // namespace test
} // namespace morvi
