#pragma once

#include "body/PLYRM_PropertyPassOver.hpp"
#include "body/PLYRM_Refusal.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"
#include "schema/PLYSchema_PropertyPlan.hpp"

#include <cstdint>
#include <memory>

namespace morvi {
namespace internal {

// Makes the pass-over of one declared property for the file's format.
class PLYRM_PassOverFactory
{
public:
    // The pass-over of the element's `theProperty`-th property, whose use in
    // the element's plan is `theUse`. When the
    // format cannot pass it over (no format; in a binary body, a type of
    // unknown width or a list count that is no integer), notes why in
    // `theRefusal` and returns an empty pointer.
    static std::shared_ptr<PLYRM_PropertyPassOver> Create (const PLYSchema_Element& theElement,
                                                           int32_t theProperty, const PLYSchema_PropertyUse& theUse,
                                                           PLYSchema_Format theFormat, PLYRM_Refusal& theRefusal);

private:
    static std::shared_ptr<PLYRM_PropertyPassOver> CreateBinary (const PLYSchema_Element& theElement,
                                                                 int32_t theProperty,
                                                                 const PLYSchema_PropertyUse& theUse,
                                                                 PLYSchema_Format theFormat, PLYRM_Refusal& theRefusal);
};

} // namespace internal
} // namespace morvi
