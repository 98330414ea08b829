// The versions that --version prints.
#pragma once

#include <string>

namespace morviply {

// This program's version and the plug-in's. The plug-in exports nothing that
// tells its version, so the one this program was built with stands for it,
// and the text says so.
std::string VersionText();

} // namespace morviply
