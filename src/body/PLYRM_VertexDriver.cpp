/*
 * Reads a vertex as three float coordinates, followed by three integer colour values when the
 * driver was given readers for all of them. Whether colour is read is settled once at
 * construction, so every record the driver reads is treated alike, and the record is told through
 * HasColor.
 */
#include "body/PLYRM_VertexDriver.hpp"

#include "body/PLYRM_RecordCast.hpp"

#include "schema/PLYSchema_Vertex.hpp"

#include "host/Base_Allocator.hpp"

#include <utility>

namespace morvi {
namespace internal {

// The colour test looks at the members, since the parameters have been moved from and are empty;
// it therefore needs those members declared before myReadsColor. Two colour readers out of three
// count as none.
PLYRM_VertexDriver::PLYRM_VertexDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper,
                                        std::shared_ptr<PLYRM_BaseFloatReader> theX,
                                        std::shared_ptr<PLYRM_BaseFloatReader> theY,
                                        std::shared_ptr<PLYRM_BaseFloatReader> theZ,
                                        std::shared_ptr<PLYRM_BaseIntegerReader> theRed,
                                        std::shared_ptr<PLYRM_BaseIntegerReader> theGreen,
                                        std::shared_ptr<PLYRM_BaseIntegerReader> theBlue, PLYRM_RecordPlan thePlan)
    : PLYRM_BaseDriver (std::move (theSkipper)),
      myX (std::move (theX)),
      myY (std::move (theY)),
      myZ (std::move (theZ)),
      myRed (std::move (theRed)),
      myGreen (std::move (theGreen)),
      myBlue (std::move (theBlue)),
      myReadsColor (myRed && myGreen && myBlue),
      myPlan (std::move (thePlan))
{}

void PLYRM_VertexDriver::Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
                               const Base_ProgressScope& theScope) const
{
    PLYSchema_Vertex& aVertex = PLYRM_RecordCast::To<PLYSchema_Vertex> (theRecord);
    myPlan.PassOver (theSource, 0);
    aVertex.X = myX->Read (theSource);
    myPlan.PassOver (theSource, 1);
    aVertex.Y = myY->Read (theSource);
    myPlan.PassOver (theSource, 2);
    aVertex.Z = myZ->Read (theSource);
    // Set in either case, so a record that is reused carries no flag from an earlier read.
    aVertex.HasColor = myReadsColor;
    if (myReadsColor) {
        myPlan.PassOver (theSource, 3);
        aVertex.Red = myRed->Read (theSource);
        myPlan.PassOver (theSource, 4);
        aVertex.Green = myGreen->Read (theSource);
        myPlan.PassOver (theSource, 5);
        aVertex.Blue = myBlue->Read (theSource);
    }
    // The plan must have three reads without colour and six with it: PassOverRest takes the range
    // after the plan's last read, number 3 or 6.
    myPlan.PassOverRest (theSource);
    Skipper().Skip (theSource);
    const Base_ProgressScope aStep (theScope, 1.0);
}

std::shared_ptr<PLYSchema_BaseEntity> PLYRM_VertexDriver::CreateEntity() const
{
    return Base_MakeShared<PLYSchema_Vertex>();
}

} // namespace internal
} // namespace morvi
