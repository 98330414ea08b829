/*
 * Builds and throws the read error for a value cut short, with the position where that value
 * starts.
 */
#include "body/PLYRM_BinaryBytes.hpp"

#include "body/PLYRM_BodyMessage.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

void PLYRM_BinaryBytes::ThrowPastEnd (uint64_t thePosition, uint64_t theWidth)
{
    throw PLYRM_ReadError (PLYRM_BodyMessage::ValueCut (theWidth), thePosition);
}

} // namespace internal
} // namespace morvi
