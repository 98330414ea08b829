#pragma once

#include "MorviPLY_Export.hpp"
#include "header/PLYRM_ElementDeclaration.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Header.hpp"

#include <boost/utility/string_view.hpp>

#include <cstdint>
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

private:
    // The words of the header text are found by substring search, not line
    // by line; `theContents` is the part of the file the header may be
    // searched in, and every view passed here lies inside it.
    void ReadFormat (const boost::string_view& theText, uint64_t& theIndex,
                     PLYSchema_Header& theHeader) const;
    void ReadElement (const boost::string_view& theSection, const boost::string_view& theContents,
                      PLYSchema_Header& theHeader) const;
    int32_t ReadCount (const boost::string_view& theSection, uint64_t& theIndex,
                       const PLYRM_ElementDeclaration& theDeclaration) const;
};

} // namespace internal
} // namespace morvi
