#pragma once

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// Bytes of a file quoted in a message: a token of the body, a header line or
// a name from the header can be of any length and hold any byte, and a
// message must stay short and printable (a NUL would cut it short for every
// C caller, a token of gigabytes would make a message of gigabytes, and a
// control byte would drive the terminal that prints it). Inline, so that a
// host that lists a parsed header shows its words alike.
class PLYRM_Excerpt
{
public:
    // The first bytes of a token quoted in full; a longer token is cut
    // after them. A header line, which a person reads whole, may be longer.
    static constexpr uint64_t theQuotedBytes = 40;
    static constexpr uint64_t theQuotedLineBytes = 120;

    // The first `theLimit` bytes, with a backslash before '"' and '\',
    // "\t", "\r", "\n" for those bytes, and "\xNN" for every other byte
    // outside printable ASCII; "..." follows when `theSize` is larger.
    static std::string Of (const char* theBytes, uint64_t theSize, uint64_t theLimit = theQuotedBytes)
    {
        static const char theHex[] = "0123456789abcdef";
        std::string aText;
        const uint64_t aQuoted = theSize < theLimit ? theSize : theLimit;
        for (uint64_t i = 0; i < aQuoted; ++i) {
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

    // Of(), then " (N bytes)" when the text was cut: "abc",
    // "aaaa... (20971520 bytes)".
    static std::string Bounded (const char* theBytes, uint64_t theSize)
    {
        const std::string aText = Of (theBytes, theSize);
        return theSize > theQuotedBytes ? aText + " (" + std::to_string (theSize) + " bytes)" : aText;
    }

    // Of() in double quotes, then " (N bytes)" when the text was cut:
    // "\"abc\"", "\"aaaa...\" (20971520 bytes)".
    static std::string Quoted (const char* theBytes, uint64_t theSize)
    {
        const std::string aText = "\"" + Of (theBytes, theSize) + "\"";
        return theSize > theQuotedBytes ? aText + " (" + std::to_string (theSize) + " bytes)" : aText;
    }
};

} // namespace internal
} // namespace morvi
