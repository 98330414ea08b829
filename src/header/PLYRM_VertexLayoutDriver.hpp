#pragma once

#include "header/PLYRM_ElementDriver.hpp"

namespace morvi {
namespace internal {

// Builds the layout of a "vertex" element: x, y, z, red, green, blue.
class PLYRM_VertexLayoutDriver : public PLYRM_ElementDriver
{
public:
    void CreateLayout (const boost::string_view& theText, std::shared_ptr<PLYSchema_Element>& theLayout,
                       const PLYRM_ElementDeclaration& theDeclaration) const override;
};

} // namespace internal
} // namespace morvi
