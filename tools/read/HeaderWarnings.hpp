// Warnings where the header reads, without error, otherwise than a person
// reading it would expect: an element count with more than its digits, and
// a format that no reader knows in a file that then reads as empty.
#pragma once

#include "tools/read/FileHeader.hpp"

#include <string>
#include <vector>

namespace morviply {

class HeaderWarnings
{
public:
    // One sentence per finding, for a header that parsed.
    static std::vector<std::string> Find (const FileHeader& theHeader);
};

} // namespace morviply
