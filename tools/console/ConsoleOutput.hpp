// Standard output and standard error shown on a Windows console as the UTF-8
// text the program writes, whatever the console's code page. While an object
// of this class lives, std::cout and std::cerr write to a console through
// WriteConsoleW, in UTF-16. Redirected to a file or a pipe they stay as they
// are: what is read from there is UTF-8, byte for byte as on Linux.
//
// The console's code page is left alone: set to UTF-8 it would stay so for
// the shell the program was started from when the program ends abruptly, and
// older consoles show UTF-8 written in pieces wrongly.
#pragma once

#if defined(_WIN32)

#include <memory>
#include <streambuf>

namespace morviply {

class ConsoleOutput
{
public:
    ConsoleOutput();
    ~ConsoleOutput();

    ConsoleOutput (const ConsoleOutput&) = delete;
    ConsoleOutput& operator= (const ConsoleOutput&) = delete;

private:
    std::unique_ptr<std::streambuf> myOut;
    std::unique_ptr<std::streambuf> myErrors;
    std::streambuf* myFormerOut = nullptr;
    std::streambuf* myFormerErrors = nullptr;
};

} // namespace morviply

#endif
