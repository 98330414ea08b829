#pragma once

#include "host/MorviCore_Export.hpp"

#include <memory>

namespace morvi {

namespace internal {

// The data behind a model handle.
class MORVICORE_EXPORT ModelData_BaseObjectImpl
{
public:
    virtual ~ModelData_BaseObjectImpl();
};

} // namespace internal

// A shared handle on model data: copies of a handle refer to the same data.
class MORVICORE_EXPORT ModelData_BaseObject
{
public:
    ModelData_BaseObject (const ModelData_BaseObject& theOther);
    ModelData_BaseObject (ModelData_BaseObject&& theOther) noexcept;
    ModelData_BaseObject& operator= (const ModelData_BaseObject& theOther);
    ModelData_BaseObject& operator= (ModelData_BaseObject&& theOther) noexcept;
    ~ModelData_BaseObject();

    bool IsNull() const;

    // True when both handles refer to the same data.
    bool IsSame (const ModelData_BaseObject& theOther) const;

protected:
    ModelData_BaseObject();
    explicit ModelData_BaseObject (std::shared_ptr<internal::ModelData_BaseObjectImpl> theImpl);

    std::shared_ptr<internal::ModelData_BaseObjectImpl> myImpl;
};

} // namespace morvi
