#pragma once

#include "body/PLYRM_PropertyPassOver.hpp"
#include "body/PLYRM_Refusal.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"
#include "schema/PLYSchema_PropertyPlan.hpp"

#include "host/Base_Allocator.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace morvi {
namespace internal {

// Where, between the values that a driver's slots read, a record holds the
// values of the properties no slot reads, as the element's property plan
// says. A driver makes its k-th slot read after PassOver(k), and calls
// PassOverRest after its last read, so that every record consumes exactly
// what its element declares.
class PLYRM_RecordPlan
{
public:
    // Every property that `thePlan` does not have read is passed over where
    // it stands; what cannot be passed over in the format is noted in
    // `theRefusal`.
    PLYRM_RecordPlan (const PLYSchema_Element& theElement, PLYSchema_PropertyPlan thePlan,
                      PLYSchema_Format theFormat, PLYRM_Refusal& theRefusal);

    // What each declared property is for, by which the record is read.
    const PLYSchema_PropertyPlan& Properties() const { return myProperties; }

    // Passes over the properties declared before the `theRead`-th read (and
    // after the one before it).
    void PassOver (PLYRM_ByteSource& theSource, std::size_t theRead) const
    {
        // Most records hold nothing but what the slots read: for them one
        // test of a flag stands for the lookup of an empty range before
        // each of their values.
        if (!myPassesOver) {
            return;
        }
        for (uint32_t i = myStarts[theRead]; i < myStarts[theRead + 1]; ++i) {
            mySteps[i]->Skip (theSource);
        }
    }

    // Passes over the properties declared after the last read.
    void PassOverRest (PLYRM_ByteSource& theSource) const { PassOver (theSource, myStarts.size() - 2); }

private:
    PLYSchema_PropertyPlan myProperties;

    Base_List<std::shared_ptr<PLYRM_PropertyPassOver>> mySteps;

    // The steps before the k-th read are mySteps[myStarts[k]] up to
    // mySteps[myStarts[k + 1]]; the last range is the rest of the record.
    Base_List<uint32_t> myStarts;

    bool myPassesOver = false;          // whether mySteps holds any step
};

} // namespace internal
} // namespace morvi
