#pragma once

#include "schema/PLYSchema_TypeWord.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// One property that an element section declares: a header line whose first
// word is "property". The body holds a value (or a list) of it in every
// record of the element, whether a slot reads it or not.
struct PLYSchema_Property
{
    // "property list COUNT ITEM NAME" declares a list; any other property
    // line a scalar "property TYPE NAME".
    bool IsList = false;

    // The scalar's type, or a list's item type.
    PLYSchema_TypeWord ValueType;

    // A list's count type; unused for a scalar.
    PLYSchema_TypeWord CountType;

    // The property's name as written (for messages only: binding is by
    // position).
    Base_String Name;

    // Byte offset of the property line in the file.
    uint64_t LineOffset = 0;
};

} // namespace internal
} // namespace morvi
