// Reads a PLY file through Assimp, as a host that picks Assimp instead of
// MorviPLY would: Importer::ReadFile without post-processing, then every
// mesh's points, first colour set and faces into flat arrays. Prints one line
// of counts and checksums in the form of the other readers' harnesses, so
// that scripts/bench can check that every reader read the same data:
//   assimp points=N polygons=F corners=C colors=K pos_bits=S col_sum=S
//          idx_sum=S sizes=3:F, bbox=[x,y,z]..[x,y,z]
// pos_bits sums the coordinates' float bit patterns, col_sum the colour
// bytes, idx_sum the corner indices; sizes counts polygons by size.
//   morviply_assimp FILE

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

struct Arrays
{
    std::vector<float> Positions;
    std::vector<uint8_t> Colors;
    std::vector<uint32_t> Sizes;
    std::vector<int32_t> Indices;
};

void Collect (const aiMesh& theMesh, Arrays& theArrays)
{
    const std::size_t aBase = theArrays.Positions.size() / 3;
    for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
        const aiVector3D& aPoint = theMesh.mVertices[i];
        theArrays.Positions.insert (theArrays.Positions.end(), {aPoint.x, aPoint.y, aPoint.z});
    }
    if (theMesh.mColors[0]) {
        // Assimp gives colours in 0 … 1; the file held bytes.
        for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
            const aiColor4D& aColor = theMesh.mColors[0][i];
            for (const float aValue : {aColor.r, aColor.g, aColor.b}) {
                theArrays.Colors.push_back (static_cast<uint8_t> (std::lround (aValue * 255.0f)));
            }
        }
    }
    for (unsigned f = 0; f < theMesh.mNumFaces; ++f) {
        const aiFace& aFace = theMesh.mFaces[f];
        theArrays.Sizes.push_back (aFace.mNumIndices);
        for (unsigned c = 0; c < aFace.mNumIndices; ++c) {
            theArrays.Indices.push_back (static_cast<int32_t> (aBase + aFace.mIndices[c]));
        }
    }
}

void Report (const Arrays& theArrays)
{
    uint64_t aBits = 0;
    float aMin[3] = {0, 0, 0};
    float aMax[3] = {0, 0, 0};
    for (std::size_t i = 0; i < theArrays.Positions.size(); ++i) {
        const float aValue = theArrays.Positions[i];
        uint32_t aPattern;
        std::memcpy (&aPattern, &aValue, sizeof aPattern);
        aBits += aPattern;
        const std::size_t k = i % 3;
        if (i < 3) {
            aMin[k] = aMax[k] = aValue;
        } else {
            aMin[k] = aValue < aMin[k] ? aValue : aMin[k];
            aMax[k] = aValue > aMax[k] ? aValue : aMax[k];
        }
    }
    uint64_t aColorSum = 0;
    for (const uint8_t aByte : theArrays.Colors) {
        aColorSum += aByte;
    }
    uint64_t anIndexSum = 0;
    for (const int32_t anIndex : theArrays.Indices) {
        anIndexSum += static_cast<uint64_t> (static_cast<int64_t> (anIndex));
    }
    std::map<uint32_t, std::size_t> aSizes;
    for (const uint32_t aSize : theArrays.Sizes) {
        ++aSizes[aSize];
    }
    std::printf ("assimp points=%zu polygons=%zu corners=%zu colors=%zu pos_bits=%llu col_sum=%llu idx_sum=%llu sizes=",
                 theArrays.Positions.size() / 3, theArrays.Sizes.size(), theArrays.Indices.size(),
                 theArrays.Colors.size() / 3, static_cast<unsigned long long> (aBits),
                 static_cast<unsigned long long> (aColorSum), static_cast<unsigned long long> (anIndexSum));
    for (const auto& aSize : aSizes) {
        std::printf ("%u:%zu,", aSize.first, aSize.second);
    }
    std::printf (" bbox=[%.17g,%.17g,%.17g]..[%.17g,%.17g,%.17g]\n", aMin[0], aMin[1], aMin[2], aMax[0], aMax[1],
                 aMax[2]);
}

} // namespace

int main (int theArgc, char** theArgv)
{
    if (theArgc != 2) {
        std::fprintf (stderr, "usage: morviply_assimp FILE\n");
        return 2;
    }
    Assimp::Importer anImporter;
    const aiScene* aScene = anImporter.ReadFile (theArgv[1], 0);
    if (!aScene) {
        std::fprintf (stderr, "morviply_assimp: %s\n", anImporter.GetErrorString());
        return 1;
    }
    Arrays anArrays;
    for (unsigned m = 0; m < aScene->mNumMeshes; ++m) {
        Collect (*aScene->mMeshes[m], anArrays);
    }
    Report (anArrays);
    return 0;
}
