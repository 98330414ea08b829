/*
 * Reads one record of two integers and an integer list straight through from the byte source, with
 * each slot read after the pass-over of the unread properties declared before it.
 */
#include "body/PLYRM_MultyTextureFaceDriver.hpp"

#include "body/PLYRM_RecordCast.hpp"

#include "schema/PLYSchema_MultyTextureFace.hpp"

#include "host/Base_Allocator.hpp"

#include <utility>

namespace morvi {
namespace internal {

PLYRM_MultyTextureFaceDriver::PLYRM_MultyTextureFaceDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper,
                                                            std::shared_ptr<PLYRM_BaseIntegerReader> theFirst,
                                                            std::shared_ptr<PLYRM_BaseIntegerReader> theSecond,
                                                            PLYRM_List<PLYRM_BaseIntegerReader> theList,
                                                            PLYRM_RecordPlan thePlan)
    : PLYRM_BaseDriver (std::move (theSkipper)),
      myFirst (std::move (theFirst)),
      mySecond (std::move (theSecond)),
      myList (std::move (theList)),
      myPlan (std::move (thePlan))
{}

void PLYRM_MultyTextureFaceDriver::Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
                                         const Base_ProgressScope& theScope) const
{
    PLYSchema_MultyTextureFace& aFace = PLYRM_RecordCast::To<PLYSchema_MultyTextureFace> (theRecord);
    // The numbers 0, 1 and 2 count reads, not declared properties, and must rise in this order,
    // since all the calls share one position in the source.
    myPlan.PassOver (theSource, 0);
    aFace.FirstValue = myFirst->Read (theSource);
    myPlan.PassOver (theSource, 1);
    aFace.SecondValue = mySecond->Read (theSource);
    myPlan.PassOver (theSource, 2);
    // The items are appended, so the list must be empty on entry if it is to hold this record
    // alone; a count of 0 or less adds nothing.
    myList.Read (theSource, aFace.ListValues);
    myPlan.PassOverRest (theSource);
    Skipper().Skip (theSource);
    const Base_ProgressScope aStep (theScope, 1.0);
}

std::shared_ptr<PLYSchema_BaseEntity> PLYRM_MultyTextureFaceDriver::CreateEntity() const
{
    return Base_MakeShared<PLYSchema_MultyTextureFace>();
}

} // namespace internal
} // namespace morvi
