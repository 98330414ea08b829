#pragma once

#include "schema/PLYBase_EntityVisitor.hpp"

namespace morvi {
namespace internal {

// A visitor that accepts every entity and does nothing; visitors that care
// about some entities override only those.
class PLYBase_VoidEntityVisitor : public PLYBase_EntityVisitor
{
public:
    void Visit (const PLYSchema_VertexLayout&) override {}
    void Visit (const PLYSchema_Vertex&) override {}
    void Visit (const PLYSchema_MultyTextureVertexLayout&) override {}
    void Visit (const PLYSchema_MultyTextureVertex&) override {}
    void Visit (const PLYSchema_MultyTextureFaceLayout&) override {}
    void Visit (const PLYSchema_MultyTextureFace&) override {}
    void Visit (const PLYSchema_FaceLayout&) override {}
    void Visit (const PLYSchema_Face&) override {}

protected:
    ~PLYBase_VoidEntityVisitor() = default;
};

} // namespace internal
} // namespace morvi
