/*
 * Puts a converting buffer under std::cout and std::cerr, each on its own and only when it leads
 * to a console. The object owns the buffers and remembers the streams' former ones, which it puts
 * back at the end.
 */
#include "tools/console/ConsoleOutput.hpp"

#if defined(_WIN32)

#include "tools/console/ConsoleBuffer.hpp"

#include <windows.h>

#include <iostream>

namespace morviply {

namespace {

// A console buffer for the handle when it is a console, else nothing.
std::unique_ptr<std::streambuf> ForConsole (DWORD theStandardHandle)
{
    const HANDLE aHandle = GetStdHandle (theStandardHandle);
    DWORD aMode = 0;
    // GetConsoleMode fails for files and pipes, which is how redirection is noticed.
    if (aHandle == INVALID_HANDLE_VALUE || !aHandle || !GetConsoleMode (aHandle, &aMode)) {
        return nullptr;
    }
    // wchar_t is a UTF-16 code unit on Windows.
    return std::make_unique<ConsoleBuffer> ([aHandle] (const char16_t* theText, std::size_t theLength) {
        DWORD aWritten = 0;
        return WriteConsoleW (aHandle, reinterpret_cast<const wchar_t*> (theText), static_cast<DWORD> (theLength),
                              &aWritten, nullptr)
               != 0;
    });
}

} // namespace

ConsoleOutput::ConsoleOutput()
    : myOut (ForConsole (STD_OUTPUT_HANDLE)), myErrors (ForConsole (STD_ERROR_HANDLE))
{
    if (myOut) {
        // Text written so far must leave through the former buffer, or it could appear after later
        // text.
        std::cout.flush();
        myFormerOut = std::cout.rdbuf (myOut.get());
    }
    if (myErrors) {
        std::cerr.flush();
        myFormerErrors = std::cerr.rdbuf (myErrors.get());
    }
}

ConsoleOutput::~ConsoleOutput()
{
    // The buffers die after this body, so the streams must let go of them here.
    if (myFormerOut) {
        std::cout.rdbuf (myFormerOut);
    }
    if (myFormerErrors) {
        std::cerr.rdbuf (myFormerErrors);
    }
}

} // namespace morviply

#endif
