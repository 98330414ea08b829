/*
 * Declares a driver that ties three readers to the fields of one record class and hands out
 * records of that class through CreateEntity. The plan must be built for the same slots in the
 * same order, because Read asks it for the pass-over before reads 0, 1 and 2 by number alone.
 */
#pragma once

#include "body/PLYRM_BaseDriver.hpp"
#include "body/PLYRM_BaseFloatReader.hpp"
#include "body/PLYRM_BaseIntegerReader.hpp"
#include "body/PLYRM_RecordPlan.hpp"

#include <memory>

namespace morvi {
namespace internal {

// Reads "multi_texture_vertex" records: an integer and two floats.
class PLYRM_MultyTextureVertexDriver : public PLYRM_BaseDriver
{
public:
    // All three readers must be present; the plan's reads are the three
    // slots.
    PLYRM_MultyTextureVertexDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper,
                                    std::shared_ptr<PLYRM_BaseIntegerReader> theFirst,
                                    std::shared_ptr<PLYRM_BaseFloatReader> theSecond,
                                    std::shared_ptr<PLYRM_BaseFloatReader> theThird, PLYRM_RecordPlan thePlan);

    void Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
               const Base_ProgressScope& theScope) const override;

    std::shared_ptr<PLYSchema_BaseEntity> CreateEntity() const override;
    const PLYRM_RecordPlan& Plan() const override { return myPlan; }

    const std::shared_ptr<PLYRM_BaseIntegerReader>& FirstReader() const { return myFirst; }
    const std::shared_ptr<PLYRM_BaseFloatReader>& SecondReader() const { return mySecond; }
    const std::shared_ptr<PLYRM_BaseFloatReader>& ThirdReader() const { return myThird; }

private:
    // Read calls the readers in this order, which has to be the order of their values in the
    // record.
    std::shared_ptr<PLYRM_BaseIntegerReader> myFirst;
    std::shared_ptr<PLYRM_BaseFloatReader> mySecond;
    std::shared_ptr<PLYRM_BaseFloatReader> myThird;
    // With three reads, the plan's range 3 is the rest of the record, which PassOverRest takes.
    PLYRM_RecordPlan myPlan;
};

} // namespace internal
} // namespace morvi
