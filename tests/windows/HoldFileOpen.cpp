// HoldFileOpen PATH TEXT: writes TEXT to a new file PATH and keeps it open
// for writing, letting others read it, as an editor or a scanner still
// writing does; says "open" on standard output once the text is written and
// closes the file when its standard input ends.

#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain (int theArgc, wchar_t** theArgv)
{
    if (theArgc != 3) {
        std::fputs ("usage: HoldFileOpen PATH TEXT\n", stderr);
        return 2;
    }
    const HANDLE aFile = CreateFileW (theArgv[1], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (aFile == INVALID_HANDLE_VALUE) {
        std::fprintf (stderr, "HoldFileOpen: cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    // The text goes in as the narrow characters it is made of.
    const std::size_t aLength = std::wcslen (theArgv[2]);
    DWORD aWritten = 0;
    for (std::size_t i = 0; i < aLength; ++i) {
        const char aByte = static_cast<char> (theArgv[2][i]);
        if (!WriteFile (aFile, &aByte, 1, &aWritten, nullptr) || aWritten != 1) {
            std::fprintf (stderr, "HoldFileOpen: cannot write: error %lu\n", GetLastError());
            return 1;
        }
    }
    const char theOpen[] = "open\n";
    WriteFile (GetStdHandle (STD_OUTPUT_HANDLE), theOpen, sizeof theOpen - 1, &aWritten, nullptr);
    char aByte;
    DWORD aRead = 0;
    while (ReadFile (GetStdHandle (STD_INPUT_HANDLE), &aByte, 1, &aRead, nullptr) && aRead == 1) {
    }
    CloseHandle (aFile);
    return 0;
}
