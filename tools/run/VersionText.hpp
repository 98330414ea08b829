// The versions that --version prints.
#pragma once

#include <string>

namespace morviply {

class Version
{
public:
    // This program's version and the plug-in's. The plug-in exports nothing
    // that tells its version, so the one this program was built with stands
    // for it, and the text says so.
    static std::string Text();
};

} // namespace morviply
