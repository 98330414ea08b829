/*
 * Builds a face layout by walking three header lines with one shared index, recording each line's
 * slot before trying to read it as a list.
 */
#include "header/PLYRM_FaceLayoutDriver.hpp"

#include "header/ReadListProperty.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"

namespace morvi {
namespace internal {

void PLYRM_FaceLayoutDriver::CreateLayout (const boost::string_view& theText,
                                           std::shared_ptr<PLYSchema_Element>& theLayout,
                                           const PLYRM_ElementDeclaration& theDeclaration) const
{
    const std::shared_ptr<PLYSchema_FaceLayout> aLayout = Base_MakeShared<PLYSchema_FaceLayout>();
    theDeclaration.Describe (*aLayout);
    uint64_t anIndex = 0;
    // Must come before ReadListProperty, which moves anIndex on.
    theDeclaration.FillSlot (theText, anIndex, *aLayout);
    // The index list is held by value: without a list line it keeps its
    // Undefined types.
    ReadListProperty (theText, aLayout->IndexList, theDeclaration, anIndex);
    for (std::shared_ptr<PLYSchema_List>* aSlot : {&aLayout->SecondList, &aLayout->ThirdList}) {
        theDeclaration.FillSlot (theText, anIndex, *aLayout);
        const std::shared_ptr<PLYSchema_List> aList = Base_MakeShared<PLYSchema_List>();
        // A line that is no list still uses up its slot: the pointer stays empty and the next line
        // is tried for the next list.
        if (ReadListProperty (theText, *aList, theDeclaration, anIndex)) {
            *aSlot = aList;
        }
    }
    // Set last, so an exception above leaves the caller's pointer as it was.
    theLayout = aLayout;
}

} // namespace internal
} // namespace morvi
