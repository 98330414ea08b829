/*
 * Turns an element's declared properties into a pass-over plan once, at construction, and applies
 * it to one record per Skip call, so a layout that is refused throws before Skip can run.
 */
#include "body/PLYRM_ElementSkipper.hpp"

#include "body/PLYRM_Refusal.hpp"

#include "host/Base_Allocator.hpp"

#include <utility>

namespace morvi {
namespace internal {

PLYRM_ElementSkipper::PLYRM_ElementSkipper (const PLYSchema_Element& theElement, PLYSchema_Format theFormat,
                                            std::shared_ptr<PLYRM_SpaceSkipper> theSkipper)
    : myPlan (MakePlan (theElement, theFormat)),
      myIsEmpty (theElement.Properties.empty()),
      mySkipper (std::move (theSkipper))
{}

bool PLYRM_ElementSkipper::IsEmpty() const
{
    return myIsEmpty;
}

void PLYRM_ElementSkipper::Skip (PLYRM_ByteSource& theSource, const Base_ProgressScope& theScope) const
{
    myPlan.PassOverRest (theSource);
    mySkipper->Skip (theSource);
    // Comes last, so a record that throws above is not counted as progress.
    const Base_ProgressScope aStep (theScope, 1.0);
}

PLYRM_RecordPlan PLYRM_ElementSkipper::MakePlan (const PLYSchema_Element& theElement, PLYSchema_Format theFormat)
{
    PLYRM_Refusal aRefusal;
    PLYRM_RecordPlan aPlan (theElement, PLYSchema_PropertyPlan::PassedOver (theElement), theFormat, aRefusal);
    // With a Count of 0, a refusal noted while the plan was built is dropped, so the plan returned
    // may be unfit for Skip.
    if (theElement.Count > 0) {
        aRefusal.ThrowIfSet();
    }
    return aPlan;
}

} // namespace internal
} // namespace morvi
