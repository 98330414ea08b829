#include "conversion/PLYGGeom_ITSConverter.hpp"

#include "host/Base_Allocator.hpp"
#include "host/ModelData_Color.hpp"
#include "host/ModelData_Point.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace morvi {
namespace internal {

namespace {

// Components per colour in a face's third list: triples are tried before
// quadruples, so a list that fits both is read as triples. 0 when the face
// gives no colour: an empty list, no corners, or a list that is no whole
// number of values per corner.
std::size_t FaceColorWidth (const PLYSchema_Face& theFace)
{
    const std::size_t aValues = theFace.ThirdListValues.size();
    const std::size_t aCorners = theFace.Indices.size();
    if (aValues == 0 || aCorners == 0 || aValues % aCorners != 0) {
        return 0;
    }
    if (aValues % 3 == 0) {
        return 3;
    }
    if (aValues % 4 == 0) {
        return 4;
    }
    return 0;
}

ModelData_Color MakeColor (float theRed, float theGreen, float theBlue, float theAlpha)
{
    ModelData_Color aColor;
    aColor.SetValue (0, theRed);
    aColor.SetValue (1, theGreen);
    aColor.SetValue (2, theBlue);
    aColor.SetValue (3, theAlpha);
    return aColor;
}

// The colours of a face whose list holds theWidth components per colour.
void AddFaceColors (const PLYSchema_Face& theFace, std::size_t theWidth, Base_List<ModelData_Color>& theColors)
{
    const PLYSchema_ValueList<float>& aValues = theFace.ThirdListValues;
    for (std::size_t i = 0; i < aValues.size(); i += theWidth) {
        const float anAlpha = theWidth == 4 ? aValues[i + 3] : 1.0f;
        theColors.push_back (MakeColor (aValues[i], aValues[i + 1], aValues[i + 2], anAlpha));
    }
}

// Vertex colours are stored as read, in 0 … 255 for the usual uchar
// properties; the host wants 0 … 1. Values are not clamped.
ModelData_Color VertexColor (const PLYSchema_Vertex& theVertex)
{
    return MakeColor (static_cast<float> (theVertex.Red) / 255.0f,
                      static_cast<float> (theVertex.Green) / 255.0f,
                      static_cast<float> (theVertex.Blue) / 255.0f,
                      1.0f);
}

// The indices of the faces from theFirst to the end.
std::size_t IndicesFrom (const Base_List<PLYSchema_Face>& theFaces, std::size_t theFirst)
{
    std::size_t aCount = 0;
    for (std::size_t f = theFirst; f < theFaces.size(); ++f) {
        aCount += theFaces[f].Indices.size();
    }
    return aCount;
}

// The colours that the faces from theFirst to the end give.
std::size_t FaceColorsFrom (const Base_List<PLYSchema_Face>& theFaces, std::size_t theFirst)
{
    std::size_t aCount = 0;
    for (std::size_t f = theFirst; f < theFaces.size(); ++f) {
        const std::size_t aWidth = FaceColorWidth (theFaces[f]);
        if (aWidth != 0) {
            aCount += theFaces[f].ThirdListValues.size() / aWidth;
        }
    }
    return aCount;
}

// What the faces give the host's set: their indices, in order, each face's
// vertex count, their colours, and the largest index, against which the
// colours are checked.
struct FaceArrays
{
    Base_List<int32_t> Indices;
    Base_List<int32_t> VertexCounts;
    Base_List<ModelData_Color> Colors;
    int32_t LargestIndex = std::numeric_limits<int32_t>::min();
};

// One pass over the faces, which are the bulk of what a large set holds.
// The indices are given room for triangles, and the first face that does
// not fit makes room for exactly the indices left; the colours get room for
// exactly what the faces give at the first face that gives one. So no array
// grows more than once, and none while the host's copies are held.
FaceArrays CollectFaces (const Base_List<PLYSchema_Face>& theFaces)
{
    FaceArrays anArrays;
    anArrays.Indices.reserve (3 * theFaces.size());
    anArrays.VertexCounts.reserve (theFaces.size());
    for (std::size_t f = 0; f < theFaces.size(); ++f) {
        const PLYSchema_Face& aFace = theFaces[f];
        if (aFace.Indices.size() > anArrays.Indices.capacity() - anArrays.Indices.size()) {
            anArrays.Indices.reserve (anArrays.Indices.size() + IndicesFrom (theFaces, f));
        }
        for (const int32_t anIndex : aFace.Indices) {
            anArrays.Indices.push_back (anIndex);
            anArrays.LargestIndex = std::max (anArrays.LargestIndex, anIndex);
        }
        anArrays.VertexCounts.push_back (static_cast<int32_t> (aFace.Indices.size()));
        const std::size_t aWidth = FaceColorWidth (aFace);
        if (aWidth != 0) {
            if (anArrays.Colors.capacity() == 0) {
                anArrays.Colors.reserve (FaceColorsFrom (theFaces, f));
            }
            AddFaceColors (aFace, aWidth, anArrays.Colors);
        }
    }
    return anArrays;
}

// One point per vertex; with `theColors`, the colour of each coloured
// vertex too, room for them made at the first coloured vertex, for it and
// all that follow.
Base_List<ModelData_Point> CollectPoints (const Base_List<PLYSchema_Vertex>& theVertices,
                                          Base_List<ModelData_Color>* theColors)
{
    Base_List<ModelData_Point> aPoints;
    aPoints.reserve (theVertices.size());
    for (std::size_t v = 0; v < theVertices.size(); ++v) {
        const PLYSchema_Vertex& aVertex = theVertices[v];
        aPoints.emplace_back (static_cast<double> (aVertex.X), static_cast<double> (aVertex.Y),
                              static_cast<double> (aVertex.Z));
        if (theColors && aVertex.HasColor) {
            if (theColors->capacity() == 0) {
                theColors->reserve (theVertices.size() - v);
            }
            theColors->push_back (VertexColor (aVertex));
        }
    }
    return aPoints;
}

} // namespace

ModelData_IndexedTriangleSet PLYGGeom_ITSConverter::Convert (const PLYSchema_IndexedTriangleSet& theSet)
{
    ModelData_IndexedTriangleSet aResult;
    FaceArrays aFaces = CollectFaces (theSet.Faces);
    {
        // Vertex colours count only when no face gave one.
        const bool aFacesGaveColors = !aFaces.Colors.empty();
        const Base_List<ModelData_Point> aPoints =
            CollectPoints (theSet.Vertices, aFacesGaveColors ? nullptr : &aFaces.Colors);
        aResult.AddCoordinates (aPoints.data(), static_cast<int> (aPoints.size()), aFaces.Indices.data(),
                                aFaces.VertexCounts.data(), static_cast<int> (aFaces.VertexCounts.size()));
        // The points and counts go back before the host copies the colours,
        // which it does not need them for.
        Base_List<int32_t>().swap (aFaces.VertexCounts);
    }

    // The host addresses a corner's colour by the corner's vertex index, so
    // one index beyond the colours makes the whole colour array unusable.
    if (!aFaces.Colors.empty()
        && (aFaces.Indices.empty() || aFaces.LargestIndex < static_cast<int32_t> (aFaces.Colors.size()))) {
        aResult.AddColors (aFaces.Colors.data(), static_cast<int> (aFaces.Colors.size()), aFaces.Indices.data(),
                           static_cast<int> (aFaces.Indices.size()));
    }
    return aResult;
}

} // namespace internal
} // namespace morvi
