#pragma once

#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_Face.hpp"
#include "schema/PLYSchema_MultyTextureFace.hpp"
#include "schema/PLYSchema_MultyTextureVertex.hpp"
#include "schema/PLYSchema_Vertex.hpp"

#include "host/Base_Allocator.hpp"

#include <utility>

namespace morvi {
namespace internal {

// Every record collected from one file, each kind in file order. Records of
// two elements of the same kind share a list, the earlier element's first.
// The lists are destroyed in reverse order of declaration.
class PLYSchema_IndexedTriangleSet : public PLYSchema_BaseEntity
{
public:
    PLYSchema_IndexedTriangleSet() = default;

    // List by list, Vertices first: the target's records are destroyed, it
    // takes over the source's storage and the source is left empty.
    PLYSchema_IndexedTriangleSet& operator= (PLYSchema_IndexedTriangleSet&& theOther) noexcept
    {
        if (this != &theOther) {
            Vertices = std::move (theOther.Vertices);
            Faces = std::move (theOther.Faces);
            MultyTextureFaces = std::move (theOther.MultyTextureFaces);
            MultyTextureVertices = std::move (theOther.MultyTextureVertices);
            theOther.Vertices.clear();
            theOther.Faces.clear();
            theOther.MultyTextureFaces.clear();
            theOther.MultyTextureVertices.clear();
        }
        return *this;
    }

    Base_List<PLYSchema_Vertex> Vertices;
    Base_List<PLYSchema_Face> Faces;
    Base_List<PLYSchema_MultyTextureFace> MultyTextureFaces;
    Base_List<PLYSchema_MultyTextureVertex> MultyTextureVertices;
};

} // namespace internal
} // namespace morvi
