// Warnings where what the reader takes from a file plainly disagrees with
// what the file's property names say: the reader binds by position, so a
// file laid out otherwise than x, y, z, red, green, blue is read, without
// error, into something else than it means.
#pragma once

#include "schema/PLYSchema_Header.hpp"

#include <string>
#include <vector>

namespace morviply {

class NameWarnings
{
public:
    // One sentence per disagreement, for the elements that have records:
    // coordinates or a colour read from properties named otherwise, and
    // colours declared (red, green, blue, diffuse_red …) that are not read.
    static std::vector<std::string> Find (const morvi::internal::PLYSchema_Header& theHeader);
};

} // namespace morviply
