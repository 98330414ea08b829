#include "host/ModelData_IndexedTriangleSet.hpp"

#include "host/Base_Allocator.hpp"

#include <limits>
#include <stdexcept>
#include <string>

namespace morvi {

namespace {

class TriangleSetImpl : public internal::ModelData_BaseObjectImpl
{
public:
    Base_List<ModelData_Point> Points;
    Base_List<int32_t> VertexCounts;
    Base_List<std::size_t> FirstCorners;     // where each polygon's indices begin
    Base_List<int32_t> Indices;
    Base_List<ModelData_Color> Colors;
    Base_List<int32_t> ColorIndices;
};

TriangleSetImpl& Impl (const std::shared_ptr<internal::ModelData_BaseObjectImpl>& theImpl)
{
    if (!theImpl) {
        throw std::logic_error ("ModelData_IndexedTriangleSet: the handle refers to no data");
    }
    return static_cast<TriangleSetImpl&> (*theImpl);
}

void CheckCount (int theCount, const void* theArray, const char* theOperation, const char* theWhat)
{
    if (theCount < 0) {
        throw std::invalid_argument (std::string ("ModelData_IndexedTriangleSet::") + theOperation + ": "
                                     + theWhat + " count " + std::to_string (theCount) + " is negative");
    }
    if (theCount > 0 && !theArray) {
        throw std::invalid_argument (std::string ("ModelData_IndexedTriangleSet::") + theOperation + ": "
                                     + theWhat + " count " + std::to_string (theCount) + " given without an array");
    }
}

void CheckIndex (std::size_t theIndex, std::size_t theSize, const char* theOperation, const char* theWhat)
{
    if (theIndex >= theSize) {
        throw std::out_of_range (std::string ("ModelData_IndexedTriangleSet::") + theOperation + ": index "
                                 + std::to_string (theIndex) + " is past the " + std::to_string (theSize)
                                 + " " + theWhat);
    }
}

// Indices of a call count from the first item of that call. A valid index is
// moved past the items held before; an invalid one stays invalid: a negative
// one is kept, and one past the call's items stays past all items.
int32_t Rebase (int32_t theIndex, std::size_t theOffset)
{
    if (theIndex < 0) {
        return theIndex;
    }
    const uint64_t aRebased = static_cast<uint64_t> (theIndex) + theOffset;
    const uint64_t aLargest = static_cast<uint64_t> (std::numeric_limits<int32_t>::max());
    return static_cast<int32_t> (aRebased < aLargest ? aRebased : aLargest);
}

// Indices are 32-bit, so a set cannot hold more items than they reach.
void CheckRoom (std::size_t theHeld, int theAdded, const char* theOperation, const char* theWhat)
{
    if (static_cast<uint64_t> (theHeld) + static_cast<uint64_t> (theAdded)
        > static_cast<uint64_t> (std::numeric_limits<int32_t>::max())) {
        throw std::length_error (std::string ("ModelData_IndexedTriangleSet::") + theOperation + ": more "
                                 + theWhat + "s than 32-bit indices reach");
    }
}

} // namespace

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet()
    : ModelData_BaseObject (Base_MakeShared<TriangleSetImpl>())
{}

void ModelData_IndexedTriangleSet::AddCoordinates (const ModelData_Point* thePoints, int thePointCount,
                                                   const int* theIndices, const int* theVertexCounts,
                                                   int theFaceCount)
{
    TriangleSetImpl& aSet = Impl (myImpl);
    CheckCount (thePointCount, thePoints, "AddCoordinates", "point");
    CheckCount (theFaceCount, theVertexCounts, "AddCoordinates", "face");
    uint64_t aCornerCount = 0;
    for (int f = 0; f < theFaceCount; ++f) {
        if (theVertexCounts[f] < 0) {
            throw std::invalid_argument ("ModelData_IndexedTriangleSet::AddCoordinates: face " + std::to_string (f)
                                         + " has the negative vertex count "
                                         + std::to_string (theVertexCounts[f]));
        }
        aCornerCount += static_cast<uint64_t> (theVertexCounts[f]);
    }
    if (aCornerCount > 0 && !theIndices) {
        throw std::invalid_argument ("ModelData_IndexedTriangleSet::AddCoordinates: "
                                     + std::to_string (aCornerCount) + " corners given without an index array");
    }
    CheckRoom (aSet.Points.size(), thePointCount, "AddCoordinates", "point");

    // Every allocation happens before the set changes, so a failure leaves
    // it as it was.
    const std::size_t aCorners = static_cast<std::size_t> (aCornerCount);
    const std::size_t aFaces = static_cast<std::size_t> (theFaceCount);
    aSet.Points.reserve (aSet.Points.size() + static_cast<std::size_t> (thePointCount));
    aSet.VertexCounts.reserve (aSet.VertexCounts.size() + aFaces);
    aSet.FirstCorners.reserve (aSet.FirstCorners.size() + aFaces);
    aSet.Indices.reserve (aSet.Indices.size() + aCorners);

    const std::size_t aPointOffset = aSet.Points.size();
    aSet.Points.insert (aSet.Points.end(), thePoints, thePoints + thePointCount);
    std::size_t aFirstCorner = aSet.Indices.size();
    for (int f = 0; f < theFaceCount; ++f) {
        aSet.FirstCorners.push_back (aFirstCorner);
        aSet.VertexCounts.push_back (theVertexCounts[f]);
        aFirstCorner += static_cast<std::size_t> (theVertexCounts[f]);
    }
    for (std::size_t c = 0; c < aCorners; ++c) {
        aSet.Indices.push_back (Rebase (theIndices[c], aPointOffset));
    }
}

void ModelData_IndexedTriangleSet::AddColors (const ModelData_Color* theColors, int theColorCount,
                                              const int* theIndices, int theIndexCount)
{
    TriangleSetImpl& aSet = Impl (myImpl);
    CheckCount (theColorCount, theColors, "AddColors", "colour");
    CheckCount (theIndexCount, theIndices, "AddColors", "colour index");
    CheckRoom (aSet.Colors.size(), theColorCount, "AddColors", "colour");

    aSet.Colors.reserve (aSet.Colors.size() + static_cast<std::size_t> (theColorCount));
    aSet.ColorIndices.reserve (aSet.ColorIndices.size() + static_cast<std::size_t> (theIndexCount));

    const std::size_t aColorOffset = aSet.Colors.size();
    aSet.Colors.insert (aSet.Colors.end(), theColors, theColors + theColorCount);
    for (int k = 0; k < theIndexCount; ++k) {
        aSet.ColorIndices.push_back (Rebase (theIndices[k], aColorOffset));
    }
}

std::size_t ModelData_IndexedTriangleSet::NumberOfPoints() const { return Impl (myImpl).Points.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfPolygons() const { return Impl (myImpl).VertexCounts.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfCorners() const { return Impl (myImpl).Indices.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfColors() const { return Impl (myImpl).Colors.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfColorIndices() const { return Impl (myImpl).ColorIndices.size(); }

const ModelData_Point& ModelData_IndexedTriangleSet::Point (std::size_t theIndex) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    CheckIndex (theIndex, aSet.Points.size(), "Point", "points");
    return aSet.Points[theIndex];
}

int ModelData_IndexedTriangleSet::PolygonVertexCount (std::size_t thePolygon) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    CheckIndex (thePolygon, aSet.VertexCounts.size(), "PolygonVertexCount", "polygons");
    return aSet.VertexCounts[thePolygon];
}

int ModelData_IndexedTriangleSet::PolygonVertexIndex (std::size_t thePolygon, std::size_t theCorner) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    CheckIndex (thePolygon, aSet.VertexCounts.size(), "PolygonVertexIndex", "polygons");
    CheckIndex (theCorner, static_cast<std::size_t> (aSet.VertexCounts[thePolygon]), "PolygonVertexIndex",
                "corners of the polygon");
    return aSet.Indices[aSet.FirstCorners[thePolygon] + theCorner];
}

const ModelData_Color& ModelData_IndexedTriangleSet::Color (std::size_t theIndex) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    CheckIndex (theIndex, aSet.Colors.size(), "Color", "colours");
    return aSet.Colors[theIndex];
}

int ModelData_IndexedTriangleSet::ColorIndex (std::size_t theCorner) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    CheckIndex (theCorner, aSet.ColorIndices.size(), "ColorIndex", "colour indices");
    return aSet.ColorIndices[theCorner];
}

const ModelData_Point* ModelData_IndexedTriangleSet::Points() const { return Impl (myImpl).Points.data(); }
const int32_t* ModelData_IndexedTriangleSet::VertexCounts() const { return Impl (myImpl).VertexCounts.data(); }
const int32_t* ModelData_IndexedTriangleSet::Indices() const { return Impl (myImpl).Indices.data(); }
const ModelData_Color* ModelData_IndexedTriangleSet::Colors() const { return Impl (myImpl).Colors.data(); }
const int32_t* ModelData_IndexedTriangleSet::ColorIndices() const { return Impl (myImpl).ColorIndices.data(); }

std::size_t ModelData_IndexedTriangleSet::NumberOfInvalidPolygons() const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    const uint64_t aPointCount = aSet.Points.size();
    std::size_t anInvalid = 0;
    for (std::size_t p = 0; p < aSet.VertexCounts.size(); ++p) {
        const std::size_t aFirst = aSet.FirstCorners[p];
        const std::size_t anEnd = aFirst + static_cast<std::size_t> (aSet.VertexCounts[p]);
        bool aValid = aSet.VertexCounts[p] >= 3;
        for (std::size_t c = aFirst; aValid && c < anEnd; ++c) {
            aValid = aSet.Indices[c] >= 0 && static_cast<uint64_t> (aSet.Indices[c]) < aPointCount;
        }
        anInvalid += aValid ? 0 : 1;
    }
    return anInvalid;
}

} // namespace morvi
