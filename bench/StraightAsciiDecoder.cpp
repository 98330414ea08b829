/*
 * Runs a cursor once through the body and stores each number by its place in the sequence. Line
 * breaks count as mere blanks, so the order of the Next calls alone ties values to fields:
 * position, normal if present, colour, and then for each face a count and that many indices.
 */
#include "bench/StraightAsciiDecoder.hpp"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace morviply {
namespace bench {

namespace {

class Text
{
public:
    Text (const char* theBegin, const char* theEnd) : myAt (theBegin), myEnd (theEnd) {}

    template <class T>
    T Next()
    {
        // from_chars does not skip leading blanks itself. At the end of the data it is left with
        // an empty range and fails, which is how a body that ends early is noticed.
        while (myAt < myEnd && (*myAt == ' ' || *myAt == '\n' || *myAt == '\r')) {
            ++myAt;
        }
        T aValue {};
        const std::from_chars_result aResult = std::from_chars (myAt, myEnd, aValue);
        if (aResult.ec != std::errc()) {
            throw std::runtime_error ("a value does not convert");
        }
        // The cursor moves to the first character not consumed, where the next call resumes.
        myAt = aResult.ptr;
        return aValue;
    }

private:
    const char* myAt;
    const char* myEnd;
};

} // namespace

FlatMesh StraightAsciiDecoder::Decode (const GridHeader& theHeader, const char* theBegin, const char* theEnd)
{
    const GridHeader& aHeader = theHeader;
    Text aText (theBegin, theEnd);

    const std::size_t aVertices = static_cast<std::size_t> (aHeader.VertexCount);
    FlatMesh aMesh;
    aMesh.Positions.resize (3 * aVertices);
    aMesh.Colors.resize (3 * aVertices);
    if (aHeader.HasNormals) {
        aMesh.Normals.resize (3 * aVertices);
    }
    for (std::size_t v = 0; v < aVertices; ++v) {
        for (std::size_t i = 0; i < 3; ++i) {
            // Three values per vertex lie side by side: the y of vertex 2 goes to 3 * 2 + 1 = 7.
            aMesh.Positions[3 * v + i] = aText.Next<float>();
        }
        if (aHeader.HasNormals) {
            for (std::size_t i = 0; i < 3; ++i) {
                aMesh.Normals[3 * v + i] = aText.Next<float>();
            }
        }
        for (std::size_t i = 0; i < 3; ++i) {
            aMesh.Colors[3 * v + i] = static_cast<unsigned char> (aText.Next<unsigned int>());
        }
    }

    const std::size_t aFaces = static_cast<std::size_t> (aHeader.FaceCount);
    aMesh.FaceSizes.resize (aFaces);
    // Room for triangles; longer lists still fit, as push_back grows the array.
    aMesh.Indices.reserve (3 * aFaces);
    for (std::size_t f = 0; f < aFaces; ++f) {
        const unsigned int aCount = aText.Next<unsigned int>();
        aMesh.FaceSizes[f] = static_cast<unsigned char> (aCount);
        for (unsigned int i = 0; i < aCount; ++i) {
            aMesh.Indices.push_back (aText.Next<int32_t>());
        }
    }
    return aMesh;
}

} // namespace bench
} // namespace morviply
