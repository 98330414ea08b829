// Lengths that cross into Java or C#: a Java string or array is counted in
// a jsize and a C# one in an int, both 32-bit and signed, so a longer text
// would wrap to a negative length (Java's NegativeArraySizeException) or
// ask the run time for gigabytes (Mono's OutOfMemoryException) instead of
// raising the error it was meant to carry.
#pragma once

#include "host/Base_UTF16String.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace morvi {
namespace internal {

// A message is read by a person: the plug-in's own quote a failing token by
// a few dozen bytes, and a text past this bound is cut to it.
constexpr std::size_t theMaxBindingTextBytes = 64 * 1024;

// theUTF8 as the managed side receives a message or a place's text: cut to
// theMaxBindingTextBytes, at a character's first byte, and ended by "..."
// when it is longer. A null pointer gives the empty string.
inline Base_UTF16String BindingText (const char* theUTF8)
{
    if (!theUTF8) {
        return Base_UTF16String();
    }
    std::size_t aLength = 0;
    while (aLength <= theMaxBindingTextBytes && theUTF8[aLength] != '\0') {
        ++aLength;
    }
    if (aLength <= theMaxBindingTextBytes) {
        return Base_UTF16String (theUTF8, aLength);
    }
    aLength = theMaxBindingTextBytes;
    while (aLength > 0 && (static_cast<unsigned char> (theUTF8[aLength]) & 0xC0) == 0x80) {
        --aLength;
    }
    return Base_UTF16String ((std::string (theUTF8, aLength) + "...").c_str());
}

// theLength as the length of one managed string or array, which must not
// pass 2^31 - 1; std::length_error names theWhat when it would.
inline int32_t ManagedLength (std::size_t theLength, const char* theWhat)
{
    if (theLength > static_cast<std::size_t> (INT32_MAX)) {
        throw std::length_error (std::string ("too many ") + theWhat + " for one Java or C# object");
    }
    return static_cast<int32_t> (theLength);
}

} // namespace internal
} // namespace morvi
