#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Property.hpp"

#include "host/Base_Allocator.hpp"

#include <boost/utility/string_view.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// What the header parser hands to a layout driver for one "element" line.
struct PLYRM_ElementDeclaration
{
    // Record count and name from the "element" line.
    int32_t Count = 0;
    Base_String Name;

    // The byte that ends a header line.
    char LineTerminator = '\n';

    // Byte offset of the "element" line in the file.
    uint64_t Offset = 0;

    // Every property the section declares, in order.
    Base_List<PLYSchema_Property> Properties;

    // The contents as far as the header may be searched, from the first byte
    // of the file: every view of the header lies inside it, and no scan of
    // the header goes beyond it.
    boost::string_view Contents;

    // Copies what every element of the header keeps (count, name, offset,
    // declared properties) into `theElement`.
    void Describe (PLYSchema_Element& theElement) const;

    // The index into Properties of the property declared on the line that
    // starts at `theText[theIndex]`, or -1 when that line declares nothing or
    // `theIndex` is at or past the end of `theText`.
    int32_t PropertyAt (const boost::string_view& theText, uint64_t theIndex) const;

    // Fills the next slot of `theElement` from the line that starts at
    // `theText[theIndex]`: its property (PropertyAt), and whether it is a
    // comment or obj_info line, which takes the slot as a property line would.
    void FillSlot (const boost::string_view& theText, uint64_t theIndex, PLYSchema_Element& theElement) const;

    // The index in `theText` one past the first LineTerminator at or after
    // `theIndex`; the terminator may lie beyond the end of `theText`, as for
    // a move past the "end_header" line. Throws PLYRM_ReadError when Contents
    // ends first.
    uint64_t NextLine (const boost::string_view& theText, uint64_t theIndex) const;
};

} // namespace internal
} // namespace morvi
