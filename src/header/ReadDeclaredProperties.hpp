#pragma once

#include "schema/PLYSchema_Property.hpp"

#include "host/Base_Allocator.hpp"

#include <boost/utility/string_view.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// The properties that an element's property text declares, in order, so
// that the body can pass over every value of a record whether a slot reads
// it or not. `theText` is split into lines at `theTerminator`, as the layout
// binding moves from line to line (a CR before an LF terminator is dropped,
// and so are CR and LF bytes at the start of a line, left there by line ends
// such as LF CR), and each line into words at every single space. A line
// whose first word is "property", in any case, declares a list when its
// second word is "list", in any case ("property list COUNT ITEM NAME"), and
// a scalar otherwise ("property TYPE NAME"); missing words are empty. Every
// other line (comment, obj_info, "end_header", garbage) declares nothing.
// `theTextOffset` is the byte offset of `theText` in the file.
Base_List<PLYSchema_Property> ReadDeclaredProperties (const boost::string_view& theText,
                                                      uint64_t theTextOffset, char theTerminator);

} // namespace internal
} // namespace morvi
