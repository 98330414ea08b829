// The error the plug-in raises for a PLY file it cannot read as it stands.
// It is part of the public surface so that a host can catch it by its class;
// see the contract in PLY_Reader.hpp.
#pragma once

#include "MorviPLY_Export.hpp"
#include "PLY_ErrorPlace.hpp"

#include <boost/exception/exception.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace morvi {
namespace internal {

// A PLY file that cannot be read as it stands: a header that does not end,
// data that ends early, a property the reader has no way to read. The
// message says what is wrong and where; Offset() is the byte offset in the
// file at which it was found, Line() the line that holds it in an ASCII
// body (counted from 1), or 0 where no line is given. It is a
// boost::exception too, so that its kind and place travel with it as a
// PLY_ErrorInfo (PLY_ErrorPlace.hpp).
class MORVIPLY_EXCEPTION PLYRM_ReadError : public std::runtime_error, public boost::exception
{
public:
    // Located by `thePlace`, which it carries: the message ends in its line
    // and offset.
    PLYRM_ReadError (const std::string& theMessage, const PLY_ErrorPlace& thePlace)
        : PLYRM_ReadError (theMessage, thePlace.Offset.value_or (0), thePlace.Line.value_or (0))
    {
        *this << PLY_ErrorInfo (thePlace);
    }

    PLYRM_ReadError (const std::string& theMessage, uint64_t theOffset)
        : PLYRM_ReadError (theMessage, theOffset, 0)
    {}

    PLYRM_ReadError (const std::string& theMessage, uint64_t theOffset, uint64_t theLine)
        : std::runtime_error (Located (theMessage, theOffset, theLine)), myOffset (theOffset), myLine (theLine)
    {}

    uint64_t Offset() const { return myOffset; }
    uint64_t Line() const { return myLine; }

    // `theMessage` followed by where: "(line L, byte offset O)", or
    // "(byte offset O)" when `theLine` is 0.
    static std::string Located (const std::string& theMessage, uint64_t theOffset, uint64_t theLine)
    {
        const std::string aLine = theLine > 0 ? "line " + std::to_string (theLine) + ", " : std::string();
        return theMessage + " (" + aLine + "byte offset " + std::to_string (theOffset) + ")";
    }

private:
    uint64_t myOffset;
    uint64_t myLine;
};

} // namespace internal

// The name under which a host catches the plug-in's read error.
using PLY_ReadError = internal::PLYRM_ReadError;

} // namespace morvi
