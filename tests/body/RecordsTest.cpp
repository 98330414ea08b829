#include "schema/PLYSchema_Face.hpp"
#include "schema/PLYSchema_MultyTextureFace.hpp"
#include "schema/PLYSchema_MultyTextureVertex.hpp"
#include "schema/PLYSchema_Vertex.hpp"

#include "host/Base_Allocator.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace morvi {
namespace internal {
namespace {

TEST (RecordCopy, FaceListsAreCopiedDeeply)
{
    auto anOriginal = Base_MakeShared<PLYSchema_Face>();
    anOriginal->Indices = {0, 1, 2, 3};
    anOriginal->SecondListValues = {0.5f};
    anOriginal->ThirdListValues = {1.5f, 2.5f};
    const PLYSchema_Face aCopy (*anOriginal);
    EXPECT_NE (aCopy.Indices.data(), anOriginal->Indices.data());
    anOriginal->Indices[0] = 99;
    anOriginal.reset();
    EXPECT_EQ (aCopy.Indices, (PLYSchema_ValueList<int32_t> {0, 1, 2, 3}));
    EXPECT_EQ (aCopy.SecondListValues, (PLYSchema_ValueList<float> {0.5f}));
    EXPECT_EQ (aCopy.ThirdListValues, (PLYSchema_ValueList<float> {1.5f, 2.5f}));
}

TEST (RecordCopy, MultyTextureFaceListIsCopiedDeeply)
{
    auto anOriginal = Base_MakeShared<PLYSchema_MultyTextureFace>();
    anOriginal->FirstValue = 4;
    anOriginal->SecondValue = -5;
    anOriginal->ListValues = {7, 8};
    const PLYSchema_MultyTextureFace aCopy (*anOriginal);
    anOriginal.reset();
    EXPECT_EQ (aCopy.FirstValue, 4);
    EXPECT_EQ (aCopy.SecondValue, -5);
    EXPECT_EQ (aCopy.ListValues, (PLYSchema_ValueList<int32_t> {7, 8}));
}

TEST (RecordCopy, ScalarRecordsCopyEveryField)
{
    PLYSchema_Vertex aVertex;
    aVertex.X = 1.0f;
    aVertex.Y = 2.0f;
    aVertex.Z = 3.0f;
    aVertex.Red = 255;
    aVertex.Green = 128;
    aVertex.Blue = 0;
    aVertex.HasColor = true;
    const PLYSchema_Vertex aCopy (aVertex);
    EXPECT_EQ (aCopy.X, 1.0f);
    EXPECT_EQ (aCopy.Y, 2.0f);
    EXPECT_EQ (aCopy.Z, 3.0f);
    EXPECT_EQ (aCopy.Red, 255);
    EXPECT_EQ (aCopy.Green, 128);
    EXPECT_EQ (aCopy.Blue, 0);
    EXPECT_TRUE (aCopy.HasColor);

    PLYSchema_MultyTextureVertex aTextureVertex;
    aTextureVertex.FirstValue = 3;
    aTextureVertex.SecondValue = 0.25f;
    aTextureVertex.ThirdValue = 0.75f;
    const PLYSchema_MultyTextureVertex aTextureCopy (aTextureVertex);
    EXPECT_EQ (aTextureCopy.FirstValue, 3);
    EXPECT_EQ (aTextureCopy.SecondValue, 0.25f);
    EXPECT_EQ (aTextureCopy.ThirdValue, 0.75f);
}

} // namespace
} // namespace internal
} // namespace morvi
