#include "host/Base_ReaderParametersImpl.hpp"

namespace morvi {
namespace internal {

Base_ReaderParametersImpl::~Base_ReaderParametersImpl() = default;

} // namespace internal
} // namespace morvi
