/*
 * Stores a representation and a name together at construction. Both getters reach them through
 * Impl, which refuses a null pointer, and return them by value.
 */
#include "host/ModelData_Part.hpp"

#include "host/Base_Allocator.hpp"

#include <stdexcept>

namespace morvi {

namespace {

class PartImpl : public internal::ModelData_BaseObjectImpl
{
public:
    PartImpl (const ModelData_PolyRepresentation& theRepresentation, const Base_UTF16String& theName)
        : Representation (theRepresentation), Name (theName)
    {}

    ModelData_PolyRepresentation Representation;
    Base_UTF16String Name;
};

// The const reference lets the getters read the stored data but not replace it.
const PartImpl& Impl (const std::shared_ptr<internal::ModelData_BaseObjectImpl>& theImpl)
{
    if (!theImpl) {
        throw std::logic_error ("ModelData_Part: the handle refers to no data");
    }
    // No run-time check backs this downcast: the object must be the PartImpl that the constructor
    // made.
    return static_cast<const PartImpl&> (*theImpl);
}

} // namespace

ModelData_Part::ModelData_Part (const ModelData_PolyRepresentation& theRepresentation,
                                const Base_UTF16String& theName)
    : ModelData_BaseObject (Base_MakeShared<PartImpl> (theRepresentation, theName))
{}

Base_UTF16String ModelData_Part::Name() const
{
    return Impl (myImpl).Name;
}

ModelData_PolyRepresentation ModelData_Part::Representation() const
{
    return Impl (myImpl).Representation;
}

} // namespace morvi
