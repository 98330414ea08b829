#pragma once

#include "host/ModelData_BaseObject.hpp"
#include "host/ModelData_Part.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstddef>

namespace morvi {

// A model: the roots of a scene graph. The model keeps what it is given.
class MORVICORE_EXPORT ModelData_Model : public ModelData_BaseObject
{
public:
    ModelData_Model();

    void AddRoot (const ModelData_Part& thePart);

    std::size_t NumberOfRoots() const;

    // Throws std::out_of_range for an index past the roots.
    ModelData_Part Root (std::size_t theIndex) const;
};

} // namespace morvi
