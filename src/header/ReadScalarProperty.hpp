#pragma once

#include "header/PLYRM_ElementDeclaration.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

#include <boost/utility/string_view.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// Reads one scalar slot from the line at `theIndex`: the type of the word
// after the line's first space, after which `theIndex` moves one past the
// next line terminator. Only that word is looked at, so a comment or a list
// line gives Undefined and still takes the slot. At or past the end of
// `theText` there is no line: Undefined, and `theIndex` stays. When the word
// runs to the end of the text (no space after it), the index is left there
// and the remaining slots read as absent.
PLYSchema_ScalarType ReadScalarProperty (const boost::string_view& theText,
                                         const PLYRM_ElementDeclaration& theDeclaration,
                                         uint64_t& theIndex);

} // namespace internal
} // namespace morvi
