#include "reader/PLY_ReaderParametersImpl.hpp"

namespace morvi {
namespace internal {

// Defined here so that the class's type information, which identifies PLY
// parameters, is emitted in this one place.
PLY_ReaderParametersImpl::~PLY_ReaderParametersImpl() = default;

} // namespace internal
} // namespace morvi
