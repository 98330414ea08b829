#pragma once

#include "body/PLYRM_BaseDriver.hpp"
#include "body/PLYRM_BaseFloatReader.hpp"
#include "body/PLYRM_BaseIntegerReader.hpp"
#include "body/PLYRM_List.hpp"
#include "body/PLYRM_RecordPlan.hpp"

#include <memory>

namespace morvi {
namespace internal {

// Reads "face" records: the vertex index list, then the second and third
// lists when the layout declares them.
class PLYRM_FaceDriver : public PLYRM_BaseDriver
{
public:
    // The index list's readers must be present, and so must those of a
    // second or third list given; the plan's reads are the lists given, in
    // order.
    PLYRM_FaceDriver (std::shared_ptr<PLYRM_SpaceSkipper> theSkipper, PLYRM_List<PLYRM_BaseIntegerReader> theIndexList,
                      std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> theSecondList,
                      std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> theThirdList, PLYRM_RecordPlan thePlan);

    void Read (PLYRM_ByteSource& theSource, PLYSchema_BaseEntity& theRecord,
               const Base_ProgressScope& theScope) const override;

    std::shared_ptr<PLYSchema_BaseEntity> CreateEntity() const override;
    const PLYRM_RecordPlan& Plan() const override { return myPlan; }

    const PLYRM_List<PLYRM_BaseIntegerReader>& IndexList() const { return myIndexList; }
    const std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>>& SecondList() const { return mySecondList; }
    const std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>>& ThirdList() const { return myThirdList; }

private:
    PLYRM_List<PLYRM_BaseIntegerReader> myIndexList;
    std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> mySecondList;
    std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> myThirdList;
    PLYRM_RecordPlan myPlan;
};

} // namespace internal
} // namespace morvi
