/*
 * Keeps a handle's whole state in one shared_ptr, so copies share ownership of the data and a
 * default-made handle is null.
 */
#include "host/ModelData_BaseObject.hpp"

#include <utility>

namespace morvi {
namespace internal {

ModelData_BaseObjectImpl::~ModelData_BaseObjectImpl() = default;

} // namespace internal

ModelData_BaseObject::ModelData_BaseObject() = default;

ModelData_BaseObject::ModelData_BaseObject (std::shared_ptr<internal::ModelData_BaseObjectImpl> theImpl)
    : myImpl (std::move (theImpl))
{}

ModelData_BaseObject::ModelData_BaseObject (const ModelData_BaseObject& theOther) = default;
// The moved-from handle is left null, so IsNull() answers true for it until it is assigned again.
ModelData_BaseObject::ModelData_BaseObject (ModelData_BaseObject&& theOther) noexcept = default;
ModelData_BaseObject& ModelData_BaseObject::operator= (const ModelData_BaseObject& theOther) = default;
ModelData_BaseObject& ModelData_BaseObject::operator= (ModelData_BaseObject&& theOther) noexcept = default;
ModelData_BaseObject::~ModelData_BaseObject() = default;

bool ModelData_BaseObject::IsNull() const
{
    return !myImpl;
}

bool ModelData_BaseObject::IsSame (const ModelData_BaseObject& theOther) const
{
    // Compares addresses, not contents: two null handles are the same, two separately built
    // objects with equal data are not.
    return myImpl == theOther.myImpl;
}

} // namespace morvi
