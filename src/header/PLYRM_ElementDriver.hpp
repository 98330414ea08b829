#pragma once

#include "header/PLYRM_ElementDeclaration.hpp"
#include "schema/PLYSchema_Element.hpp"

#include <boost/utility/string_view.hpp>

#include <memory>

namespace morvi {
namespace internal {

// Builds the layout of one element from its property text, binding the
// property lines to the layout's slots by position: the n-th line after the
// "element" line fills the n-th slot, whatever it holds; lines beyond the
// last slot are ignored.
class PLYRM_ElementDriver
{
public:
    // `theText` runs from the line after the "element" line up to the next
    // "element" keyword or to the end of the header text. On return
    // `theLayout` holds the new layout, whatever the text holds.
    virtual void CreateLayout (const boost::string_view& theText,
                               std::shared_ptr<PLYSchema_Element>& theLayout,
                               const PLYRM_ElementDeclaration& theDeclaration) const = 0;

    virtual ~PLYRM_ElementDriver() = default;
};

} // namespace internal
} // namespace morvi
