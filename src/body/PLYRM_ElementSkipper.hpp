#pragma once

#include "body/PLYRM_RecordPlan.hpp"
#include "body/PLYRM_SpaceSkipper.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"

#include "host/Base_ProgressScope.hpp"

#include <memory>

namespace morvi {
namespace internal {

// Passes over the records of an element that is not read (an element of
// another name), consuming exactly what its declared properties hold.
class PLYRM_ElementSkipper
{
public:
    // Throws PLYRM_ReadError when a record cannot be passed over in this
    // format (a binary property whose type has no known width, or any
    // property when the format is Undefined). An element without records is
    // never refused; its Skip must not be called.
    PLYRM_ElementSkipper (const PLYSchema_Element& theElement, PLYSchema_Format theFormat,
                          std::shared_ptr<PLYRM_SpaceSkipper> theSkipper);

    // True when the element declares no property: its records take no bytes.
    bool IsEmpty() const;

    // Passes over one record and the separators after it, and advances
    // `theScope` by one unit. Throws PLYRM_ReadError, naming the element, the
    // property and the byte offset, when the data ends first.
    void Skip (PLYRM_ByteSource& theSource, const Base_ProgressScope& theScope) const;

    // Every property passed over.
    const PLYRM_RecordPlan& Plan() const { return myPlan; }

private:
    static PLYRM_RecordPlan MakePlan (const PLYSchema_Element& theElement, PLYSchema_Format theFormat);

    PLYRM_RecordPlan myPlan;
    bool myIsEmpty;
    std::shared_ptr<PLYRM_SpaceSkipper> mySkipper;
};

} // namespace internal
} // namespace morvi
