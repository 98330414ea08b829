#include "host/ModelData_BaseObject.hpp"

namespace morvi {
namespace internal {

ModelData_BaseObjectImpl::~ModelData_BaseObjectImpl() = default;

} // namespace internal
} // namespace morvi
