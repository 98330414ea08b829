#pragma once

namespace morvi {
namespace internal {

class PLYSchema_VertexLayout;
class PLYSchema_Vertex;
class PLYSchema_MultyTextureVertexLayout;
class PLYSchema_MultyTextureVertex;
class PLYSchema_MultyTextureFaceLayout;
class PLYSchema_MultyTextureFace;
class PLYSchema_FaceLayout;
class PLYSchema_Face;

// Double dispatch over the schema entities: each layout's operation stands
// right before the one for the record kind its element produces. Visitors
// are ordinary objects of their users and are never deleted through this
// interface, which has no virtual destructor on purpose.
class PLYBase_EntityVisitor
{
public:
    virtual void Visit (const PLYSchema_VertexLayout& theLayout) = 0;
    virtual void Visit (const PLYSchema_Vertex& theRecord) = 0;
    virtual void Visit (const PLYSchema_MultyTextureVertexLayout& theLayout) = 0;
    virtual void Visit (const PLYSchema_MultyTextureVertex& theRecord) = 0;
    virtual void Visit (const PLYSchema_MultyTextureFaceLayout& theLayout) = 0;
    virtual void Visit (const PLYSchema_MultyTextureFace& theRecord) = 0;
    virtual void Visit (const PLYSchema_FaceLayout& theLayout) = 0;
    virtual void Visit (const PLYSchema_Face& theRecord) = 0;

protected:
    ~PLYBase_EntityVisitor() = default;
};

} // namespace internal
} // namespace morvi
