// The error the plug-in raises for a PLY file it cannot read as it stands.
// It is part of the public surface so that a host can catch it by its class;
// see the contract in PLY_Reader.hpp.
#pragma once

#include "MorviPLY_Export.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace morvi {
namespace internal {

// A PLY file that cannot be read as it stands: a header that does not end,
// data that ends early, a property the reader has no way to read. The
// message says what is wrong and where; Offset() is the byte offset in the
// file at which it was found.
class MORVIPLY_EXCEPTION PLYRM_ReadError : public std::runtime_error
{
public:
    PLYRM_ReadError (const std::string& theMessage, uint64_t theOffset)
        : std::runtime_error (theMessage + " (byte offset " + std::to_string (theOffset) + ")"),
          myOffset (theOffset)
    {}

    uint64_t Offset() const { return myOffset; }

private:
    uint64_t myOffset;
};

} // namespace internal

// The name under which a host catches the plug-in's read error.
using PLY_ReadError = internal::PLYRM_ReadError;

} // namespace morvi
