/*
 * Finds the end of the header, then searches the text before it for fixed phrases and reads the
 * number after two of them. Nothing is split into tokens, so the phrases must match byte for byte,
 * with single spaces and '\n' line ends.
 */
#include "bench/GridHeader.hpp"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace morviply {
namespace bench {

namespace {

// Returns the first match or null. The range need not be null-terminated, as the length is checked
// before each comparison.
const char* Find (const char* theBegin, const char* theEnd, const char* theText)
{
    const std::size_t aLength = std::strlen (theText);
    for (const char* p = theBegin; p + aLength <= theEnd; ++p) {
        if (std::memcmp (p, theText, aLength) == 0) {
            return p;
        }
    }
    return nullptr;
}

int64_t CountAfter (const char* theBegin, const char* theEnd, const char* theText)
{
    const char* aFound = Find (theBegin, theEnd, theText);
    if (!aFound) {
        throw std::runtime_error (std::string ("not a grid file: no '") + theText + "'");
    }
    // strtoll gets no end pointer; it stops at the first non-digit, at the latest the 'e' of
    // end_header.
    return std::strtoll (aFound + std::strlen (theText), nullptr, 10);
}

} // namespace

GridHeader GridHeader::Parse (const char* theData, std::size_t theSize)
{
    const char* anEnd = theData + theSize;
    const char* aHeaderEnd = Find (theData, anEnd, "end_header\n");
    if (!aHeaderEnd) {
        throw std::runtime_error ("not a grid file: no 'end_header'");
    }
    GridHeader aHeader;
    // With neither binary phrase, Encoding keeps its default, Ascii.
    if (Find (theData, aHeaderEnd, "format binary_little_endian ")) {
        aHeader.Encoding = GridEncoding::BinaryLittleEndian;
    } else if (Find (theData, aHeaderEnd, "format binary_big_endian ")) {
        aHeader.Encoding = GridEncoding::BinaryBigEndian;
    }
    aHeader.VertexCount = CountAfter (theData, aHeaderEnd, "element vertex ");
    aHeader.FaceCount = CountAfter (theData, aHeaderEnd, "element face ");
    aHeader.HasNormals = Find (theData, aHeaderEnd, "property float nx\n") != nullptr;
    aHeader.BodyOffset = static_cast<std::size_t> (aHeaderEnd - theData) + std::strlen ("end_header\n");
    return aHeader;
}

} // namespace bench
} // namespace morviply
