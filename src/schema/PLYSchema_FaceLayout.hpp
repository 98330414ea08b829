#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_List.hpp"

#include <memory>

namespace morvi {
namespace internal {

// "face": the list of vertex indices, then up to two further lists. Slot
// order for SlotProperties: IndexList, SecondList, ThirdList.
class PLYSchema_FaceLayout : public PLYSchema_Element
{
public:
    PLYSchema_List IndexList;
    std::shared_ptr<PLYSchema_List> SecondList;   // empty when absent
    std::shared_ptr<PLYSchema_List> ThirdList;    // empty when absent

    void Accept (PLYBase_EntityVisitor& theVisitor) const override { theVisitor.Visit (*this); }
};

} // namespace internal
} // namespace morvi
