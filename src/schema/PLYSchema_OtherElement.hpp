#pragma once

#include "schema/PLYSchema_Element.hpp"

namespace morvi {
namespace internal {

// An element section of a name the reader does not read (camera, material,
// range_grid …). It is kept with its declared properties so that the body
// can pass over its records where they stand; it has no slots and is never
// visited.
class PLYSchema_OtherElement : public PLYSchema_Element
{
};

} // namespace internal
} // namespace morvi
