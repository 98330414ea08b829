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
    bool IsNull() const { return !myImpl; }

    // True when both handles refer to the same data.
    bool IsSame (const ModelData_BaseObject& theOther) const { return myImpl == theOther.myImpl; }

protected:
    ModelData_BaseObject() = default;
    explicit ModelData_BaseObject (std::shared_ptr<internal::ModelData_BaseObjectImpl> theImpl)
        : myImpl (std::move (theImpl))
    {}

    std::shared_ptr<internal::ModelData_BaseObjectImpl> myImpl;
};

} // namespace morvi
