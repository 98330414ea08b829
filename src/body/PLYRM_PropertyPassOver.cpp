/*
 * Holds the names of the element and the property so that a pass-over can name them when it fails;
 * the message is built only then, in Fail, which never returns.
 */
#include "body/PLYRM_PropertyPassOver.hpp"

#include "body/PLYRM_BodyMessage.hpp"
#include "schema/PLYSchema_Words.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

PLYRM_PropertyPassOver::PLYRM_PropertyPassOver (const Base_String& theElement, const Base_String& theProperty)
    : myElement (theElement), myProperty (theProperty)
{}

void PLYRM_PropertyPassOver::Fail (const char* theWhat, uint64_t theOffset) const
{
    throw PLYRM_ReadError (
        PLYRM_BodyMessage::PassOverFailed (PLYSchema_Text (myElement), PLYSchema_Text (myProperty), theWhat),
        theOffset);
}

} // namespace internal
} // namespace morvi
