/*
 * Builds the full error text once, when the exception is made, and keeps it beside the failing
 * offset.
 */
#include "host/Base_FileReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

namespace {

std::string Message (const std::error_code& theCode, uint64_t theOffset, uint64_t theSize)
{
    return "cannot read: " + theCode.message() + " (at byte " + std::to_string (theOffset) + " of "
           + std::to_string (theSize) + ")";
}

} // namespace

Base_FileReadError::Base_FileReadError (std::error_code theCode, uint64_t theOffset, uint64_t theSize)
    : std::system_error (theCode, "cannot read"),
      myMessage (Message (theCode, theOffset, theSize)),
      myOffset (theOffset)
{}

const char* Base_FileReadError::what() const noexcept
{
    // The base class's own text would lack the offset and size. Returning the stored one allocates
    // nothing, which suits noexcept.
    return myMessage.what();
}

uint64_t Base_FileReadError::Offset() const noexcept
{
    return myOffset;
}

} // namespace internal
} // namespace morvi
