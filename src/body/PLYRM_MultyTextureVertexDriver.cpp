/*
 * Fills a record with an integer and two floats, taken from the source in that order, and passes
 * over the unread properties around them.
 */
#include "body/PLYRM_MultyTextureVertexDriver.hpp"

#include "body/PLYRM_RecordCast.hpp"

#include "schema/PLYSchema_MultyTextureVertex.hpp"

#include "host/Base_Allocator.hpp"

#include <utility>

namespace morvi {
namespace internal {

PLYRM_MultyTextureVertexDriver::PLYRM_MultyTextureVertexDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper,
                                                                std::shared_ptr<PLYRM_BaseIntegerReader> theFirst,
                                                                std::shared_ptr<PLYRM_BaseFloatReader> theSecond,
                                                                std::shared_ptr<PLYRM_BaseFloatReader> theThird,
                                                                PLYRM_RecordPlan thePlan)
    : PLYRM_BaseDriver (std::move (theSkipper)),
      myFirst (std::move (theFirst)),
      mySecond (std::move (theSecond)),
      myThird (std::move (theThird)),
      myPlan (std::move (thePlan))
{}

void PLYRM_MultyTextureVertexDriver::Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
                                           const Base_ProgressScope& theScope) const
{
    // The cast precedes the first read, so a record of another class throws std::bad_cast with no
    // byte consumed.
    PLYSchema_MultyTextureVertex& aVertex = PLYRM_RecordCast::To<PLYSchema_MultyTextureVertex> (theRecord);
    myPlan.PassOver (theSource, 0);
    aVertex.FirstValue = myFirst->Read (theSource);
    myPlan.PassOver (theSource, 1);
    aVertex.SecondValue = mySecond->Read (theSource);
    myPlan.PassOver (theSource, 2);
    aVertex.ThirdValue = myThird->Read (theSource);
    // Without this the bytes of properties declared after the third read would be taken for the
    // start of the next record. The separator follows them, so the skipper must run after this
    // call.
    myPlan.PassOverRest (theSource);
    Skipper().Skip (theSource);
    // A read that throws leaves before this step is made.
    const Base_ProgressScope aStep (theScope, 1.0);
}

std::shared_ptr<PLYSchema_BaseEntity> PLYRM_MultyTextureVertexDriver::CreateEntity() const
{
    return Base_MakeShared<PLYSchema_MultyTextureVertex>();
}

} // namespace internal
} // namespace morvi
