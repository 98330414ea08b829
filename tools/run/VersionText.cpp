/*
 * Joins both version lines at compile time, which needs MORVIPLY_VERSION to be a string literal.
 */
#include "tools/run/VersionText.hpp"

namespace morviply {

std::string VersionText()
{
    return "morviply " MORVIPLY_VERSION "\n"
           "MorviPLY plug-in " MORVIPLY_VERSION
           " (the version this program was built with: the plug-in does not report its own)";
}

} // namespace morviply
