#pragma once

#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_Property.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// One element section of the header: its name and record count, the
// properties it declares, and (in the derived layouts) the slot types bound
// to them by position.
class PLYSchema_Element : public PLYSchema_BaseEntity
{
public:
    // Records of the element in the body, as declared (0 … 2147483647).
    int32_t Count = 0;

    // The name on the "element" line.
    Base_String Name;

    // Every property the section declares, in declaration order. Every
    // record of the element holds a value or a list of each of them.
    Base_List<PLYSchema_Property> Properties;

    // For each slot of a layout, in the layout's slot order: the index into
    // Properties of the property on the line that filled the slot, or -1
    // when no property line filled it (a comment line, or no line at all).
    Base_List<int32_t> SlotProperties;

    // For each slot, in the same order: whether a comment or obj_info line
    // filled it.
    Base_List<bool> SlotComments;

    // Byte offset of the "element" line in the file.
    uint64_t Offset = 0;

protected:
    PLYSchema_Element() = default;
};

} // namespace internal
} // namespace morvi
