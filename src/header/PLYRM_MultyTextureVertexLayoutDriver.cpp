/*
 * Builds a layout of three scalar types, taken from successive lines of the property text through
 * one shared index.
 */
#include "header/PLYRM_MultyTextureVertexLayoutDriver.hpp"

#include "header/ReadScalarProperty.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"

namespace morvi {
namespace internal {

void PLYRM_MultyTextureVertexLayoutDriver::CreateLayout (const boost::string_view& theText,
                                                         std::shared_ptr<PLYSchema_Element>& theLayout,
                                                         const PLYRM_ElementDeclaration& theDeclaration) const
{
    const std::shared_ptr<PLYSchema_MultyTextureVertexLayout> aLayout =
        Base_MakeShared<PLYSchema_MultyTextureVertexLayout>();
    theDeclaration.Describe (*aLayout);
    uint64_t anIndex = 0;
    // Slots follow the order of the lines, whatever the properties are called. With a float line,
    // a comment and an int line, the types become float, Undefined and int.
    for (PLYSchema_ScalarType* aSlot : {&aLayout->FirstType, &aLayout->SecondType, &aLayout->ThirdType}) {
        theDeclaration.FillSlot (theText, anIndex, *aLayout);
        *aSlot = ReadScalarProperty (theText, theDeclaration, anIndex);
    }
    theLayout = aLayout;
}

} // namespace internal
} // namespace morvi
