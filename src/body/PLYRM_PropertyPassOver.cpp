#include "body/PLYRM_PropertyPassOver.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

PLYRM_PropertyPassOver::PLYRM_PropertyPassOver (const Base_String& theElement, const Base_String& theProperty)
    : myElement (theElement), myProperty (theProperty)
{}

void PLYRM_PropertyPassOver::Fail (const char* theWhat, uint64_t theOffset) const
{
    const Base_String aMessage = "Element \"" + myElement + "\", property \"" + myProperty + "\": " + theWhat;
    throw PLYRM_ReadError (std::string (aMessage.data(), aMessage.size()), theOffset);
}

} // namespace internal
} // namespace morvi
