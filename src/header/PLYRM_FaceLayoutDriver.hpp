#pragma once

#include "header/PLYRM_ElementDriver.hpp"

namespace morvi {
namespace internal {

// Builds the layout of a "face" element: the index list, then up to two
// further lists, each present only when its line is a list line.
class PLYRM_FaceLayoutDriver : public PLYRM_ElementDriver
{
public:
    void CreateLayout (const boost::string_view& theText, std::shared_ptr<PLYSchema_Element>& theLayout,
                       const PLYRM_ElementDeclaration& theDeclaration) const override;
};

} // namespace internal
} // namespace morvi
