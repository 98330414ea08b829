#pragma once

#include "header/PLYRM_ElementDeclaration.hpp"
#include "schema/PLYSchema_List.hpp"

#include <boost/utility/string_view.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// Reads one list slot from the line at `theIndex`. True when that line is a
// list line ("property list COUNT ITEM NAME"): `theList` takes the types of
// the second and third words after the line's first space, and `theIndex`
// moves one past the next line terminator. Any other line gives false and
// leaves `theList` as it is, and `theIndex` still moves past the line, so
// that the next slot is bound to the next line. At or past the end of
// `theText` there is no line: false, and `theIndex` stays.
bool ReadListProperty (const boost::string_view& theText, PLYSchema_List& theList,
                       const PLYRM_ElementDeclaration& theDeclaration, uint64_t& theIndex);

} // namespace internal
} // namespace morvi
