#include "tools/console/WideCommandLine.hpp"

#if defined(_WIN32)

#include "host/Base_UTF16String.hpp"

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace morviply {

WideCommandLine::WideCommandLine()
{
    // Split as the shell splits it, quotes and backslashes included.
    int aCount = 0;
    const std::unique_ptr<LPWSTR, decltype (&LocalFree)> anArguments (
        CommandLineToArgvW (GetCommandLineW(), &aCount), &LocalFree);
    if (!anArguments) {
        throw std::runtime_error ("cannot split the command line: system error " + std::to_string (GetLastError()));
    }
    myArguments.reserve (static_cast<std::size_t> (aCount));
    for (int i = 0; i < aCount; ++i) {
        // wchar_t is a UTF-16 code unit on Windows.
        myArguments.push_back (
            morvi::Base_UTF16String (reinterpret_cast<const char16_t*> (anArguments.get()[i])).ToUTF8());
    }
    for (std::string& anArgument : myArguments) {
        myPointers.push_back (anArgument.data());
    }
    myPointers.push_back (nullptr);
}

} // namespace morviply

#endif
