// Building PLY fixtures: header lines with a chosen line ending, and binary
// values in a chosen byte order, so that no fixture is hand-written hex.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace morvi {
namespace test {

// Each line followed by `theEnd`.
inline std::string Lines (std::initializer_list<std::string> theLines, const std::string& theEnd = "\n")
{
    std::string aText;
    for (const std::string& aLine : theLines) {
        aText += aLine + theEnd;
    }
    return aText;
}

// Binary values appended in one byte order.
class BinaryBody
{
public:
    explicit BinaryBody (bool theBigEndian) : myBigEndian (theBigEndian) {}

    BinaryBody& Float (float theValue) { return Append (&theValue, sizeof (theValue)); }
    BinaryBody& Double (double theValue) { return Append (&theValue, sizeof (theValue)); }
    BinaryBody& Int (int32_t theValue) { return Append (&theValue, sizeof (theValue)); }
    BinaryBody& Short (int16_t theValue) { return Append (&theValue, sizeof (theValue)); }
    BinaryBody& UChar (uint8_t theValue) { return Append (&theValue, sizeof (theValue)); }

    const std::string& Bytes() const { return myBytes; }

private:
    BinaryBody& Append (const void* theValue, std::size_t theSize)
    {
        char aBytes[8];
        std::memcpy (aBytes, theValue, theSize);
        const uint16_t aProbe = 1;
        const bool aHostIsLittle = *reinterpret_cast<const unsigned char*> (&aProbe) == 1;
        if (aHostIsLittle == myBigEndian) {
            std::reverse (aBytes, aBytes + theSize);
        }
        myBytes.append (aBytes, theSize);
        return *this;
    }

    bool myBigEndian;
    std::string myBytes;
};

} // namespace test
} // namespace morvi
