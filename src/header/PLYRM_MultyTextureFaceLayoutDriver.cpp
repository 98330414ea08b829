/*
 * Binds the property text to the layout by line position: two scalar types first, then one list. A
 * single index runs through the text and each read moves it on, so the reads must keep this order.
 */
#include "header/PLYRM_MultyTextureFaceLayoutDriver.hpp"

#include "header/ReadListProperty.hpp"
#include "header/ReadScalarProperty.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"

namespace morvi {
namespace internal {

void PLYRM_MultyTextureFaceLayoutDriver::CreateLayout (const boost::string_view& theText,
                                                       std::shared_ptr<PLYSchema_Element>& theLayout,
                                                       const PLYRM_ElementDeclaration& theDeclaration) const
{
    const std::shared_ptr<PLYSchema_MultyTextureFaceLayout> aLayout =
        Base_MakeShared<PLYSchema_MultyTextureFaceLayout>();
    theDeclaration.Describe (*aLayout);
    uint64_t anIndex = 0;
    for (PLYSchema_ScalarType* aSlot : {&aLayout->FirstType, &aLayout->SecondType}) {
        theDeclaration.FillSlot (theText, anIndex, *aLayout);
        *aSlot = ReadScalarProperty (theText, theDeclaration, anIndex);
    }
    theDeclaration.FillSlot (theText, anIndex, *aLayout);
    // Without a list line the list keeps its Undefined types.
    ReadListProperty (theText, aLayout->List, theDeclaration, anIndex);
    // The caller's pointer is set last, so an exception thrown on the way leaves it as it was.
    theLayout = aLayout;
}

} // namespace internal
} // namespace morvi
