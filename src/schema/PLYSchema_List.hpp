#pragma once

#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

namespace morvi {
namespace internal {

// The declaration of one list property: its count type and item type, both
// Undefined until a list line is read into them.
class PLYSchema_List : public PLYSchema_BaseEntity
{
public:
    PLYSchema_ScalarType CountType = PLYSchema_ScalarType::Undefined;
    PLYSchema_ScalarType ItemType = PLYSchema_ScalarType::Undefined;
};

} // namespace internal
} // namespace morvi
