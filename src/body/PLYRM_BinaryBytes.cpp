#include "body/PLYRM_BinaryBytes.hpp"

#include "PLYRM_ReadError.hpp"

#include <string>

namespace morvi {
namespace internal {

void PLYRM_BinaryBytes::ThrowPastEnd (uint64_t thePosition, uint64_t theWidth)
{
    throw PLYRM_ReadError ("The data ends inside a " + std::to_string (theWidth) + "-byte value", thePosition);
}

} // namespace internal
} // namespace morvi
