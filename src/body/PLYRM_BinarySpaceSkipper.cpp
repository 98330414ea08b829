#include "body/PLYRM_BinarySpaceSkipper.hpp"

namespace morvi {
namespace internal {

void PLYRM_BinarySpaceSkipper::Skip (PLYRM_ByteSource&) const {}

} // namespace internal
} // namespace morvi
