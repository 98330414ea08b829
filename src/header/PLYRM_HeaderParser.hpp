#pragma once

#include "MorviPLY_Export.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Header.hpp"

#include <memory>

namespace morvi {
namespace internal {

// Turns the text header at the start of a PLY file into a PLYSchema_Header
// and moves the byte source to the first byte of the body.
class PLYRM_HeaderParser
{
public:
    // `theLineTerminator` is the byte that ends a header line: LF or CR.
    explicit PLYRM_HeaderParser (char theLineTerminator) : LineTerminator (theLineTerminator) {}

    // Never answers an empty pointer: a malformed header either still gives
    // a header or throws (boost::bad_lexical_cast for an element count that
    // is not a run of digits, boost::wrapexcept<std::out_of_range> for a view
    // cut beyond its end, PLYRM_ReadError for a header that does not end).
    MORVIPLY_EXPORT std::shared_ptr<PLYSchema_Header> Parse (PLYRM_ByteSource& theSource);

    const char LineTerminator;
};

} // namespace internal
} // namespace morvi
