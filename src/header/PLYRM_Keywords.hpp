#pragma once

#include "host/Base_Allocator.hpp"

namespace morvi {
namespace internal {

// The words the header parser searches for and compares with. Each is built
// from the host allocator on its first use, not when the plug-in is loaded:
// an allocation failure inside the dynamic loader would reach no caller and
// end the host, while on first use it leaves the read that needed the word as
// std::bad_alloc, and the next use tries again. The construction is
// thread-safe; afterwards every parser only reads the words, and they are
// destroyed when the plug-in is unloaded.
class PLYRM_Keywords
{
public:
    static const Base_String& Format();
    static const Base_String& Element();
    static const Base_String& EndHeader();
    static const Base_String& Property();
    static const Base_String& List();

    // Element names that have a layout driver.
    static const Base_String& Vertex();
    static const Base_String& Face();
    static const Base_String& MultiTextureVertex();
    static const Base_String& MultiTextureFace();
};

} // namespace internal
} // namespace morvi
