// How the header writes a format and a property's type, for messages and
// listings: the plug-in's errors and the tool's header listing say them alike.
#pragma once

#include "schema/PLYSchema_FormatWord.hpp"
#include "schema/PLYSchema_Property.hpp"
#include "text/PLYRM_Excerpt.hpp"

#include <string>

namespace morvi {
namespace internal {

// A word of the header (a name, a type's keyword) as text for a message, a
// place or a listing: its first bytes, escaped, with its length when it is
// cut, as a token of the body is quoted. Made here, where every such text is
// made, so that each interface carries the same text and none prints a
// control byte of the file.
inline std::string PLYSchema_Text (const Base_String& theWord)
{
    return PLYRM_Excerpt::Bounded (theWord.data(), theWord.size());
}

// How a property is declared, "list uchar int" for a list.
inline std::string PLYSchema_DeclaredType (const PLYSchema_Property& theProperty)
{
    const std::string aValue = PLYSchema_Text (theProperty.ValueType.Word);
    if (!theProperty.IsList) {
        return aValue;
    }
    return "list " + PLYSchema_Text (theProperty.CountType.Word) + " " + aValue;
}

} // namespace internal
} // namespace morvi
