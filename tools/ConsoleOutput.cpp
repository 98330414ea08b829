#include "tools/ConsoleOutput.hpp"

#if defined(_WIN32)

#include <windows.h>

#include <iostream>
#include <string>

namespace morviply {

namespace {

// Writes UTF-8 to a console as UTF-16. A character whose bytes arrive in two
// writes waits for the rest; bytes that are not UTF-8 show as U+FFFD.
class ConsoleBuffer : public std::streambuf
{
public:
    explicit ConsoleBuffer (HANDLE theConsole) : myConsole (theConsole) {}

    // A character left unfinished shows as U+FFFD.
    ~ConsoleBuffer() override { Write (myPending.size()); }

protected:
    std::streamsize xsputn (const char* theText, std::streamsize theCount) override
    {
        myPending.append (theText, static_cast<std::size_t> (theCount));
        Write (WholeCharacters());
        return theCount;
    }

    int_type overflow (int_type theCharacter) override
    {
        if (!traits_type::eq_int_type (theCharacter, traits_type::eof())) {
            myPending += traits_type::to_char_type (theCharacter);
            Write (WholeCharacters());
        }
        return traits_type::not_eof (theCharacter);
    }

private:
    // Writes the first theCount pending bytes.
    void Write (std::size_t theCount)
    {
        if (theCount == 0) {
            return;
        }
        std::wstring aText (theCount, L'\0');
        const int aLength = MultiByteToWideChar (CP_UTF8, 0, myPending.data(), static_cast<int> (theCount),
                                                 aText.data(), static_cast<int> (aText.size()));
        DWORD aWritten = 0;
        WriteConsoleW (myConsole, aText.data(), static_cast<DWORD> (aLength), &aWritten, nullptr);
        myPending.erase (0, theCount);
    }

    // The number of pending bytes that end with a whole character: all but a
    // lead byte at the end and the continuation bytes after it, when they are
    // fewer than the lead byte announces.
    std::size_t WholeCharacters() const
    {
        const std::size_t aSize = myPending.size();
        for (std::size_t aBack = 1; aBack <= 3 && aBack <= aSize; ++aBack) {
            const unsigned char aByte = static_cast<unsigned char> (myPending[aSize - aBack]);
            if ((aByte & 0xC0) == 0x80) {
                continue;
            }
            const std::size_t aLength = aByte >= 0xF0 ? 4 : aByte >= 0xE0 ? 3 : aByte >= 0xC0 ? 2 : 1;
            return aLength > aBack ? aSize - aBack : aSize;
        }
        return aSize;
    }

    HANDLE myConsole;
    std::string myPending;
};

// A console buffer for the handle when it is a console, else nothing.
std::unique_ptr<std::streambuf> ForConsole (DWORD theStandardHandle)
{
    const HANDLE aHandle = GetStdHandle (theStandardHandle);
    DWORD aMode = 0;
    if (aHandle == INVALID_HANDLE_VALUE || !aHandle || !GetConsoleMode (aHandle, &aMode)) {
        return nullptr;
    }
    return std::make_unique<ConsoleBuffer> (aHandle);
}

} // namespace

ConsoleOutput::ConsoleOutput()
    : myOut (ForConsole (STD_OUTPUT_HANDLE)), myErrors (ForConsole (STD_ERROR_HANDLE))
{
    if (myOut) {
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
    if (myFormerOut) {
        std::cout.rdbuf (myFormerOut);
    }
    if (myFormerErrors) {
        std::cerr.rdbuf (myFormerErrors);
    }
}

} // namespace morviply

#endif
