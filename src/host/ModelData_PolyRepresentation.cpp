/*
 * Wraps one triangle set in a data object made at construction, which PolyShape reads back and
 * returns by value.
 */
#include "host/ModelData_PolyRepresentation.hpp"

#include "host/Base_Allocator.hpp"

#include <stdexcept>

namespace morvi {

namespace {

class PolyRepresentationImpl : public internal::ModelData_BaseObjectImpl
{
public:
    explicit PolyRepresentationImpl (const ModelData_IndexedTriangleSet& theShape) : Shape (theShape) {}

    ModelData_IndexedTriangleSet Shape;
};

} // namespace

ModelData_PolyRepresentation::ModelData_PolyRepresentation (const ModelData_IndexedTriangleSet& theShape)
    : ModelData_BaseObject (Base_MakeShared<PolyRepresentationImpl> (theShape))
{}

ModelData_IndexedTriangleSet ModelData_PolyRepresentation::PolyShape() const
{
    // Has to precede the cast below, which dereferences the pointer: a null one ends in
    // std::logic_error, not in undefined behaviour.
    if (!myImpl) {
        throw std::logic_error ("ModelData_PolyRepresentation: the handle refers to no data");
    }
    return static_cast<const PolyRepresentationImpl&> (*myImpl).Shape;
}

} // namespace morvi
