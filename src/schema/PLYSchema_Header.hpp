#pragma once

#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace morvi {
namespace internal {

// A parsed PLY header.
class PLYSchema_Header : public PLYSchema_BaseEntity
{
public:
    PLYSchema_Format Format = PLYSchema_Format::Undefined;

    // The byte offset in the file of the "format" keyword whose word was
    // read, known or not; empty when the header holds no such keyword. An
    // error of the format names that line.
    std::optional<uint64_t> FormatOffset;

    // The layouts of the elements the reader reads ("vertex", "face",
    // "multi_texture_vertex", "multi_texture_face"), in header order.
    Base_List<std::shared_ptr<PLYSchema_Element>> Elements;

    // Every element section in header order: the layouts of Elements (the
    // same objects) and, where they stand, a PLYSchema_OtherElement for each
    // element of another name, so that the body can pass over its records.
    Base_List<std::shared_ptr<PLYSchema_Element>> Sections;

    // Hands the visitor to every entry of Elements, first to last; the
    // header itself is not visited.
    void Accept (PLYBase_EntityVisitor& theVisitor) const override
    {
        for (const std::shared_ptr<PLYSchema_Element>& anElement : Elements) {
            anElement->Accept (theVisitor);
        }
    }
};

} // namespace internal
} // namespace morvi
