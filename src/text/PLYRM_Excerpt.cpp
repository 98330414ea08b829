/*
 * Renders raw bytes as bounded, printable ASCII: Of escapes and cuts them, and Quoted builds on
 * it, adding quotes and the full size.
 */
#include "text/PLYRM_Excerpt.hpp"

namespace morvi {
namespace internal {

std::string PLYRM_Excerpt::Of (const char* theBytes, uint64_t theSize, uint64_t theLimit)
{
    static const char theHex[] = "0123456789abcdef";
    std::string aText;
    // The limit counts input bytes, not characters written: 40 zero bytes give 160 characters.
    const uint64_t aQuoted = theSize < theLimit ? theSize : theLimit;
    for (uint64_t i = 0; i < aQuoted; ++i) {
        // Unsigned, so that 0xff shifts to index 15 and not to a negative one.
        const unsigned char aByte = static_cast<unsigned char> (theBytes[i]);
        switch (aByte) {
        case '"':
        case '\\':
            aText += '\\';
            aText += static_cast<char> (aByte);
            break;
        case '\t':
            aText += "\\t";
            break;
        case '\r':
            aText += "\\r";
            break;
        case '\n':
            aText += "\\n";
            break;
        default:
            if (aByte < 0x20 || aByte > 0x7e) {
                aText += "\\x";
                aText += theHex[aByte >> 4];
                aText += theHex[aByte & 0xf];
            } else {
                aText += static_cast<char> (aByte);
            }
        }
    }
    return aQuoted < theSize ? aText + "..." : aText;
}

std::string PLYRM_Excerpt::Quoted (const char* theBytes, uint64_t theSize)
{
    const std::string aText = "\"" + Of (theBytes, theSize) + "\"";
    // Of cuts at the same default limit, so the size appears exactly when the dots do: at 41
    // bytes, not 40.
    return theSize > theQuotedBytes ? aText + " (" + std::to_string (theSize) + " bytes)" : aText;
}

} // namespace internal
} // namespace morvi
