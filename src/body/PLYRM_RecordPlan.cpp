/*
 * Turns a property plan into one flat list of pass-over steps and the offsets that split it among
 * the reads.
 */
#include "body/PLYRM_RecordPlan.hpp"

#include "body/PLYRM_PassOverFactory.hpp"

#include <utility>

namespace morvi {
namespace internal {

PLYRM_RecordPlan::PLYRM_RecordPlan (const PLYSchema_Element& theElement, PLYSchema_PropertyPlan thePlan,
                                    PLYSchema_Format theFormat, PLYRM_Refusal& theRefusal)
    : myProperties (std::move (thePlan))
{
    // For skip, read, read, skip this builds 0, 1, 1, 2: one step before read 0, none before read
    // 1, one after the last read.
    myStarts.push_back (0);
    for (std::size_t aProperty = 0; aProperty < myProperties.size(); ++aProperty) {
        if (myProperties[aProperty].IsRead()) {
            myStarts.push_back (static_cast<uint32_t> (mySteps.size()));
        } else {
            // A refused property still adds an empty pointer, so records may be read only when the
            // refusal is not set.
            mySteps.push_back (PLYRM_PassOverFactory::Create (theElement, static_cast<int32_t> (aProperty),
                                                              myProperties[aProperty], theFormat, theRefusal));
        }
    }
    myStarts.push_back (static_cast<uint32_t> (mySteps.size()));
    myPassesOver = !mySteps.empty();
}

} // namespace internal
} // namespace morvi
