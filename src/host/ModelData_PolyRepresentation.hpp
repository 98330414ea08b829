#pragma once

#include "host/ModelData_BaseObject.hpp"
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/MorviCore_Export.hpp"

namespace morvi {

// The polygonal representation of a part: one poly shape.
class MORVICORE_EXPORT ModelData_PolyRepresentation : public ModelData_BaseObject
{
public:
    explicit ModelData_PolyRepresentation (const ModelData_IndexedTriangleSet& theShape);

    ModelData_IndexedTriangleSet PolyShape() const;
};

} // namespace morvi
