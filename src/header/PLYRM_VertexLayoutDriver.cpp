/*
 * Builds a layout of six scalar types by reading the property text line by line, with one index
 * carried from slot to slot.
 */
#include "header/PLYRM_VertexLayoutDriver.hpp"

#include "header/ReadScalarProperty.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

namespace morvi {
namespace internal {

void PLYRM_VertexLayoutDriver::CreateLayout (const boost::string_view& theText,
                                             std::shared_ptr<PLYSchema_Element>& theLayout,
                                             const PLYRM_ElementDeclaration& theDeclaration) const
{
    const std::shared_ptr<PLYSchema_VertexLayout> aLayout = Base_MakeShared<PLYSchema_VertexLayout>();
    theDeclaration.Describe (*aLayout);
    uint64_t anIndex = 0;
    // The slots are filled strictly in this order. When the text holds only three lines, the index
    // stays at its end and the three colour types become Undefined.
    for (PLYSchema_ScalarType* aSlot : {&aLayout->XType, &aLayout->YType, &aLayout->ZType,
                                        &aLayout->RedType, &aLayout->GreenType, &aLayout->BlueType}) {
        theDeclaration.FillSlot (theText, anIndex, *aLayout);
        *aSlot = ReadScalarProperty (theText, theDeclaration, anIndex);
    }
    theLayout = aLayout;
}

} // namespace internal
} // namespace morvi
