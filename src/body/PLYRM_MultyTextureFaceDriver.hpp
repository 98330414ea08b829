/*
 * Declares a driver that fills a record from readers and a plan fixed at construction. Read is
 * const and leaves its results in the source and the record, so one driver can read record after
 * record of its element. CreateEntity makes a record of the class that Read accepts.
 */
#pragma once

#include "body/PLYRM_BaseDriver.hpp"
#include "body/PLYRM_BaseIntegerReader.hpp"
#include "body/PLYRM_List.hpp"
#include "body/PLYRM_RecordPlan.hpp"

#include <memory>

namespace morvi {
namespace internal {

// Reads "multi_texture_face" records: two integers and an integer list.
class PLYRM_MultyTextureFaceDriver : public PLYRM_BaseDriver
{
public:
    // Every reader must be present; the plan's reads are the three slots.
    PLYRM_MultyTextureFaceDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper,
                                  std::shared_ptr<PLYRM_BaseIntegerReader> theFirst,
                                  std::shared_ptr<PLYRM_BaseIntegerReader> theSecond,
                                  PLYRM_List<PLYRM_BaseIntegerReader> theList, PLYRM_RecordPlan thePlan);

    void Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
               const Base_ProgressScope& theScope) const override;

    // Read casts its record to the class made here, so the two must change together.
    std::shared_ptr<PLYSchema_BaseEntity> CreateEntity() const override;
    const PLYRM_RecordPlan& Plan() const override { return myPlan; }

    // The accessors return references to the driver's own members, valid only while the driver
    // lives.
    const std::shared_ptr<PLYRM_BaseIntegerReader>& FirstReader() const { return myFirst; }
    const std::shared_ptr<PLYRM_BaseIntegerReader>& SecondReader() const { return mySecond; }
    const PLYRM_List<PLYRM_BaseIntegerReader>& List() const { return myList; }

private:
    std::shared_ptr<PLYRM_BaseIntegerReader> myFirst;
    std::shared_ptr<PLYRM_BaseIntegerReader> mySecond;
    PLYRM_List<PLYRM_BaseIntegerReader> myList;
    PLYRM_RecordPlan myPlan;
};

} // namespace internal
} // namespace morvi
