#pragma once

#include "body/PLYRM_BaseDriver.hpp"
#include "body/PLYRM_BaseFloatReader.hpp"
#include "body/PLYRM_BaseIntegerReader.hpp"
#include "body/PLYRM_RecordPlan.hpp"

#include <memory>

namespace morvi {
namespace internal {

// Reads "vertex" records: x, y, z, and the colour when all three colour
// readers are given.
class PLYRM_VertexDriver : public PLYRM_BaseDriver
{
public:
    // The coordinate readers must be present; the plan's reads are x, y, z
    // and, when the colour is read, red, green, blue.
    PLYRM_VertexDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper, std::shared_ptr<PLYRM_BaseFloatReader> theX,
                        std::shared_ptr<PLYRM_BaseFloatReader> theY, std::shared_ptr<PLYRM_BaseFloatReader> theZ,
                        std::shared_ptr<PLYRM_BaseIntegerReader> theRed,
                        std::shared_ptr<PLYRM_BaseIntegerReader> theGreen,
                        std::shared_ptr<PLYRM_BaseIntegerReader> theBlue, PLYRM_RecordPlan thePlan);

    void Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
               const Base_ProgressScope& theScope) const override;

    std::shared_ptr<PLYSchema_BaseEntity> CreateEntity() const override;
    const PLYRM_RecordPlan& Plan() const override { return myPlan; }

    const std::shared_ptr<PLYRM_BaseFloatReader>& XReader() const { return myX; }
    const std::shared_ptr<PLYRM_BaseFloatReader>& YReader() const { return myY; }
    const std::shared_ptr<PLYRM_BaseFloatReader>& ZReader() const { return myZ; }
    const std::shared_ptr<PLYRM_BaseIntegerReader>& RedReader() const { return myRed; }
    const std::shared_ptr<PLYRM_BaseIntegerReader>& GreenReader() const { return myGreen; }
    const std::shared_ptr<PLYRM_BaseIntegerReader>& BlueReader() const { return myBlue; }

private:
    std::shared_ptr<PLYRM_BaseFloatReader> myX;
    std::shared_ptr<PLYRM_BaseFloatReader> myY;
    std::shared_ptr<PLYRM_BaseFloatReader> myZ;
    std::shared_ptr<PLYRM_BaseIntegerReader> myRed;
    std::shared_ptr<PLYRM_BaseIntegerReader> myGreen;
    std::shared_ptr<PLYRM_BaseIntegerReader> myBlue;
    bool myReadsColor;
    PLYRM_RecordPlan myPlan;
};

} // namespace internal
} // namespace morvi
