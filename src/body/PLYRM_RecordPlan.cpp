#include "body/PLYRM_RecordPlan.hpp"

#include "body/PLYRM_PassOverFactory.hpp"

namespace morvi {
namespace internal {

PLYRM_RecordPlan::PLYRM_RecordPlan (const PLYSchema_Element& theElement, const Base_List<int32_t>& theReads,
                                    PLYSchema_Format theFormat, PLYRM_Refusal& theRefusal)
{
    myStarts.push_back (0);
    std::size_t aNextRead = 0;
    const int32_t aCount = static_cast<int32_t> (theElement.Properties.size());
    for (int32_t aProperty = 0; aProperty < aCount; ++aProperty) {
        if (aNextRead < theReads.size() && theReads[aNextRead] == aProperty) {
            myStarts.push_back (static_cast<uint32_t> (mySteps.size()));
            ++aNextRead;
        } else {
            mySteps.push_back (PLYRM_PassOverFactory::Create (theElement, aProperty, theFormat, theRefusal));
        }
    }
    myStarts.push_back (static_cast<uint32_t> (mySteps.size()));
    myPassesOver = !mySteps.empty();
}

} // namespace internal
} // namespace morvi
