/*
 * Reads a face record by alternating between the plan, which passes over the properties that no
 * list reads, and the lists, which fill the face from the same source.
 */
#include "body/PLYRM_FaceDriver.hpp"

#include "body/PLYRM_RecordCast.hpp"

#include "schema/PLYSchema_Face.hpp"

#include "host/Base_Allocator.hpp"

#include <cstddef>
#include <utility>

namespace morvi {
namespace internal {

PLYRM_FaceDriver::PLYRM_FaceDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper,
                                    PLYRM_List<PLYRM_BaseIntegerReader> theIndexList,
                                    std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> theSecondList,
                                    std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> theThirdList,
                                    PLYRM_RecordPlan thePlan)
    : PLYRM_BaseDriver (std::move (theSkipper)),
      myIndexList (std::move (theIndexList)),
      mySecondList (std::move (theSecondList)),
      myThirdList (std::move (theThirdList)),
      myPlan (std::move (thePlan))
{}

void PLYRM_FaceDriver::Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
                             const Base_ProgressScope& theScope) const
{
    PLYSchema_Face& aFace = PLYRM_RecordCast::To<PLYSchema_Face> (theRecord);
    // Counts the lists present, not their fixed places, to match the plan's reads: with all three
    // lists the third is read 2, but without a second list it is read 1.
    std::size_t aRead = 0;
    myPlan.PassOver (theSource, aRead++);
    myIndexList.Read (theSource, aFace.Indices);
    if (mySecondList) {
        myPlan.PassOver (theSource, aRead++);
        mySecondList->Read (theSource, aFace.SecondListValues);
    }
    if (myThirdList) {
        myPlan.PassOver (theSource, aRead);
        myThirdList->Read (theSource, aFace.ThirdListValues);
    }
    // Takes the properties after the last list, so that the separators skipped next are those
    // after the record.
    myPlan.PassOverRest (theSource);
    Skipper().Skip (theSource);
    const Base_ProgressScope aStep (theScope, 1.0);
}

std::shared_ptr<PLYSchema_BaseEntity> PLYRM_FaceDriver::CreateEntity() const
{
    return Base_MakeShared<PLYSchema_Face>();
}

} // namespace internal
} // namespace morvi
