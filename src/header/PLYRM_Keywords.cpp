/*
 * Defines the keyword accessors through one macro, which gives each word its own function-local
 * static.
 */
#include "header/PLYRM_Keywords.hpp"

namespace morvi {
namespace internal {

#define PLYRM_KEYWORD(theName, theText)                 \
    const Base_String& PLYRM_Keywords::theName()        \
    {                                                   \
        static const Base_String theWord (theText);     \
        return theWord;                                 \
    }

// The parser compares element names with these byte for byte, so "Vertex" does not match "vertex"
// and is kept as an other element.
PLYRM_KEYWORD (Format, "format")
PLYRM_KEYWORD (Element, "element")
PLYRM_KEYWORD (EndHeader, "end_header")
PLYRM_KEYWORD (Property, "property")
PLYRM_KEYWORD (List, "list")
PLYRM_KEYWORD (Vertex, "vertex")
PLYRM_KEYWORD (Face, "face")
PLYRM_KEYWORD (MultiTextureVertex, "multi_texture_vertex")
PLYRM_KEYWORD (MultiTextureFace, "multi_texture_face")

#undef PLYRM_KEYWORD

} // namespace internal
} // namespace morvi
