#pragma once

#include "host/Base_UTF16String.hpp"
#include "host/ModelData_BaseObject.hpp"
#include "host/ModelData_PolyRepresentation.hpp"
#include "host/MorviCore_Export.hpp"

namespace morvi {

// A named element of the scene graph holding one representation.
class MORVICORE_EXPORT ModelData_Part : public ModelData_BaseObject
{
public:
    ModelData_Part (const ModelData_PolyRepresentation& theRepresentation,
                    const Base_UTF16String& theName);

    Base_UTF16String Name() const;
    ModelData_PolyRepresentation Representation() const;
};

} // namespace morvi
