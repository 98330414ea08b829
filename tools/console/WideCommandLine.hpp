// The command line as Windows gives it to every program, in UTF-16, turned
// into the UTF-8 arguments that the rest of the program takes (and that
// morvi::Base_UTF16String turns back into UTF-16 paths). The narrow
// arguments of main are in the ANSI code page, in which a name such as
// "立方体.ply" has no spelling at all on most systems.
#pragma once

#if defined(_WIN32)

#include <string>
#include <vector>

namespace morviply {

class WideCommandLine
{
public:
    // Throws std::runtime_error when Windows cannot split the command line.
    WideCommandLine();

    WideCommandLine (const WideCommandLine&) = delete;
    WideCommandLine& operator= (const WideCommandLine&) = delete;

    int Count() const { return static_cast<int> (myArguments.size()); }

    // Count() zero-terminated UTF-8 arguments followed by a null pointer, as
    // main's are; valid while this object lives.
    char** Arguments() { return myPointers.data(); }

private:
    std::vector<std::string> myArguments;
    std::vector<char*> myPointers;
};

} // namespace morviply

#endif
