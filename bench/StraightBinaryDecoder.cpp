/*
 * Checks that the vertex block fits, splits its records into one array per attribute, and then
 * walks the faces, checking each before it is read because its length depends on its own count.
 * One pointer runs through both parts, so the faces begin where the last vertex record ends. The
 * byte order is a template argument, chosen once in Decode.
 */
#include "bench/StraightBinaryDecoder.hpp"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace morviply {
namespace bench {

namespace {

template <bool IsBigEndian>
void CopyWords (const char* theBytes, std::size_t theCount, void* theTarget)
{
    // Records of 15 or 27 bytes leave the source unaligned, so it is copied first and swapped in
    // the target.
    std::memcpy (theTarget, theBytes, theCount * 4);
    if (IsBigEndian) {
        uint32_t* aWords = static_cast<uint32_t*> (theTarget);
        for (std::size_t i = 0; i < theCount; ++i) {
            aWords[i] = __builtin_bswap32 (aWords[i]);
        }
    }
}

template <bool IsBigEndian>
void DecodeBody (const GridHeader& theHeader, const char* theBegin, const char* theEnd, FlatMesh& theMesh)
{
    const std::size_t aVertices = static_cast<std::size_t> (theHeader.VertexCount);
    const std::size_t aFloats = theHeader.HasNormals ? 6 : 3;
    const std::size_t aStride = aFloats * 4 + 3;
    // Dividing avoids the overflow that multiplying a huge count could cause: 100 bytes at a
    // stride of 15 hold 6 vertices, so a count of 7 throws. Checking before the resizes keeps a
    // wrong count from allocating memory.
    if (static_cast<std::size_t> (theEnd - theBegin) / aStride < aVertices) {
        throw std::runtime_error ("the vertices pass the end of the data");
    }
    theMesh.Positions.resize (3 * aVertices);
    theMesh.Colors.resize (3 * aVertices);
    if (theHeader.HasNormals) {
        theMesh.Normals.resize (3 * aVertices);
    }
    const char* p = theBegin;
    for (std::size_t v = 0; v < aVertices; ++v, p += aStride) {
        CopyWords<IsBigEndian> (p, 3, &theMesh.Positions[3 * v]);
        if (theHeader.HasNormals) {
            CopyWords<IsBigEndian> (p + 12, 3, &theMesh.Normals[3 * v]);
        }
        std::memcpy (&theMesh.Colors[3 * v], p + aFloats * 4, 3);
    }

    const std::size_t aFaces = static_cast<std::size_t> (theHeader.FaceCount);
    theMesh.FaceSizes.resize (aFaces);
    // Triangles are the rule; the reserve is only a first guess.
    theMesh.Indices.reserve (3 * aFaces);
    for (std::size_t f = 0; f < aFaces; ++f) {
        if (p == theEnd) {
            throw std::runtime_error ("the faces pass the end of the data");
        }
        const unsigned char aCount = static_cast<unsigned char> (*p++);
        // Compares with the bytes left instead of forming a pointer that might lie beyond the end.
        if (static_cast<std::size_t> (theEnd - p) < 4u * aCount) {
            throw std::runtime_error ("the faces pass the end of the data");
        }
        theMesh.FaceSizes[f] = aCount;
        const std::size_t anAt = theMesh.Indices.size();
        theMesh.Indices.resize (anAt + aCount);
        CopyWords<IsBigEndian> (p, aCount, &theMesh.Indices[anAt]);
        p += 4 * aCount;
    }
}

} // namespace

FlatMesh StraightBinaryDecoder::Decode (const GridHeader& theHeader, const char* theBegin, const char* theEnd)
{
    FlatMesh aMesh;
    if (theHeader.Encoding == GridEncoding::BinaryBigEndian) {
        DecodeBody<true> (theHeader, theBegin, theEnd, aMesh);
    } else {
        // Any encoding but big-endian is decoded as little-endian, Ascii included, so the caller
        // must keep text bodies away.
        DecodeBody<false> (theHeader, theBegin, theEnd, aMesh);
    }
    return aMesh;
}

} // namespace bench
} // namespace morviply
