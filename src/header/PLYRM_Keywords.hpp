#pragma once

#include "host/Base_Allocator.hpp"

namespace morvi {
namespace internal {

// The words the header parser searches for and compares with. They are
// static objects: the run-time library builds them when the plug-in is
// loaded and destroys them when it is unloaded, and every parser only reads
// them.
class PLYRM_Keywords
{
public:
    static const Base_String Format;
    static const Base_String Element;
    static const Base_String EndHeader;
    static const Base_String Property;
    static const Base_String List;

    // Element names that have a layout driver.
    static const Base_String Vertex;
    static const Base_String Face;
    static const Base_String MultiTextureVertex;
    static const Base_String MultiTextureFace;

    // Format words.
    static const Base_String Ascii;
    static const Base_String BinaryBigEndian;
    static const Base_String BinaryLittleEndian;
};

} // namespace internal
} // namespace morvi
