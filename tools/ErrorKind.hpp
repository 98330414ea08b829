// The kind of an error, in words a person acts on: "not a PLY file",
// "malformed header", "malformed value", "data ends early", "unsupported
// type", "unsupported layout", "unsupported format", "out of memory",
// "cannot open", "error".
#pragma once

#include "tools/CaughtError.hpp"
#include "tools/FileHeader.hpp"

#include <optional>
#include <string>

namespace morviply {

class ErrorKind
{
public:
    // The kind of an error that a read raised, from its class and, for the
    // plug-in's read error, from where in the file it points: a property or
    // element line of the header, or the body. `theHeader` is the file's
    // header as far as it could be parsed.
    static std::string Of (const CaughtError& theError, const std::optional<FileHeader>& theHeader);
};

} // namespace morviply
