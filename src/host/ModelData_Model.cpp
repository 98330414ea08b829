/*
 * Keeps a growing list of parts in a data object that the constructor makes. Adding, counting and
 * fetching roots all go through Impl, which refuses a null pointer before it casts to the concrete
 * type.
 */
#include "host/ModelData_Model.hpp"

#include "host/Base_Allocator.hpp"

#include <stdexcept>
#include <string>

namespace morvi {

namespace {

class ModelImpl : public internal::ModelData_BaseObjectImpl
{
public:
    Base_List<ModelData_Part> Roots;
};

ModelImpl& Impl (const std::shared_ptr<internal::ModelData_BaseObjectImpl>& theImpl)
{
    if (!theImpl) {
        throw std::logic_error ("ModelData_Model: the handle refers to no data");
    }
    // The cast has no run-time check; it relies on the constructor having stored a ModelImpl.
    return static_cast<ModelImpl&> (*theImpl);
}

} // namespace

ModelData_Model::ModelData_Model()
    : ModelData_BaseObject (Base_MakeShared<ModelImpl>())
{}

void ModelData_Model::AddRoot (const ModelData_Part& thePart)
{
    Impl (myImpl).Roots.push_back (thePart);
}

std::size_t ModelData_Model::NumberOfRoots() const
{
    return Impl (myImpl).Roots.size();
}

ModelData_Part ModelData_Model::Root (std::size_t theIndex) const
{
    const ModelImpl& aModel = Impl (myImpl);
    // With two roots, index 2 is refused; an empty model refuses even 0.
    if (theIndex >= aModel.Roots.size()) {
        throw std::out_of_range ("ModelData_Model::Root: index " + std::to_string (theIndex) + " is past the "
                                 + std::to_string (aModel.Roots.size()) + " roots");
    }
    return aModel.Roots[theIndex];
}

} // namespace morvi
