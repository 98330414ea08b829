/*
 * Holds a polygon mesh as flat lists: points, a vertex count per polygon, the corner indices of
 * the polygons end to end, and colours with their own indices. The methods reach the shared
 * implementation object through Impl, which refuses a null handle. AddCoordinates and AddColors
 * check counts and arrays, reserve space and then append, moving the call's indices past the items
 * already held. Index values are stored unchecked; NumberOfInvalidPolygons finds the polygons they
 * spoil.
 */
#include "host/ModelData_IndexedTriangleSet.hpp"

#include "host/Base_Allocator.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace morvi {

namespace {

// VertexCounts, Indices and BlockFirstCorners must grow together: the counts add up to the size of
// Indices, and there is one block entry for each started run of 64 polygons.
class TriangleSetImpl : public internal::ModelData_BaseObjectImpl
{
public:
    Base_List<ModelData_Point> Points;
    Base_List<int32_t> VertexCounts;
    // Where the indices of every PolygonsPerBlock-th polygon begin: a
    // polygon's own first corner is found from there, and the set keeps no
    // offset per polygon, which would cost a host copy of a large mesh a
    // word per polygon.
    Base_List<std::size_t> BlockFirstCorners;
    static constexpr std::size_t PolygonsPerBlock = 64;

    // Starts from the stored corner of the polygon's block and adds the counts of the polygons
    // before it in that block, at most 63 of them. For polygon 130 the block is 2, so the counts
    // of polygons 128 and 129 are added to BlockFirstCorners[2]. The polygon must exist; the
    // caller checks that.
    std::size_t FirstCorner (std::size_t thePolygon) const
    {
        const std::size_t aBlock = thePolygon / PolygonsPerBlock;
        std::size_t aCorner = BlockFirstCorners[aBlock];
        for (std::size_t p = aBlock * PolygonsPerBlock; p < thePolygon; ++p) {
            aCorner += static_cast<std::size_t> (VertexCounts[p]);
        }
        return aCorner;
    }
    Base_List<int32_t> Indices;
    Base_List<ModelData_Color> Colors;
    Base_List<int32_t> ColorIndices;

    // Colours given per vertex (each corner's colour index is its point
    // index, the usual case) are kept without a copy of the indices: the
    // colour indices are then the corner indices themselves, and
    // ColorIndices stays empty until something sets them apart.
    bool ColorsFollowPoints = false;

    const Base_List<int32_t>& CornerColors() const { return ColorsFollowPoints ? Indices : ColorIndices; }

    // Makes the colour indices a list of their own, before the corner
    // indices change or more colour indices follow.
    void SeparateColors()
    {
        if (ColorsFollowPoints) {
            // The copy comes before the flag is cleared, so if it throws, the colours still follow
            // the points.
            ColorIndices = Indices;
            ColorsFollowPoints = false;
        }
    }
};

TriangleSetImpl& Impl (const std::shared_ptr<internal::ModelData_BaseObjectImpl>& theImpl)
{
    if (!theImpl) {
        throw std::logic_error ("ModelData_IndexedTriangleSet: the handle refers to no data");
    }
    // The cast is unchecked: it relies on the handle holding a TriangleSetImpl, the type the set's
    // constructor makes.
    return static_cast<TriangleSetImpl&> (*theImpl);
}

void CheckCount (int theCount, const void* theArray, const char* theOperation, const char* theWhat)
{
    if (theCount < 0) {
        throw std::invalid_argument (std::string ("ModelData_IndexedTriangleSet::") + theOperation + ": "
                                     + theWhat + " count " + std::to_string (theCount) + " is negative");
    }
    // A null array is accepted with a count of zero, so a call may leave out a part it does not
    // need.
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
    // The 64-bit sum cannot overflow here. With 10 points held, index 3 becomes 13, while
    // 2147483640 would become 2147483650 and is held at 2147483647. That is still past every item,
    // because CheckRoom limits a set to 2147483647 items, the last at 2147483646.
    const uint64_t aRebased = static_cast<uint64_t> (theIndex) + theOffset;
    const uint64_t aLargest = static_cast<uint64_t> (std::numeric_limits<int32_t>::max());
    return static_cast<int32_t> (aRebased < aLargest ? aRebased : aLargest);
}

// Appends the indices of a call, rebased; the first call of a set, whose
// indices need no rebasing, copies them as they are.
void AppendRebased (Base_List<int32_t>& theTarget, const int* theIndices, std::size_t theCount, std::size_t theOffset)
{
    if (theOffset == 0) {
        theTarget.insert (theTarget.end(), theIndices, theIndices + theCount);
        return;
    }
    for (std::size_t i = 0; i < theCount; ++i) {
        theTarget.push_back (Rebase (theIndices[i], theOffset));
    }
}

// Indices are 32-bit, so a set cannot hold more items than they reach.
void CheckRoom (std::size_t theHeld, int theAdded, const char* theOperation, const char* theWhat)
{
    // The added count must already have passed CheckCount: a negative one would turn into a huge
    // unsigned value and make the sum meaningless.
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

// Appends a batch of points and faces. The indices run face after face and count from the first
// point of this call: face counts 3 and 4 take 7 indices, and with 10 points already held, a face
// given as 0, 1, 2 is stored as 10, 11, 12.
void ModelData_IndexedTriangleSet::AddCoordinates (const ModelData_Point* thePoints, int thePointCount,
                                                   const int* theIndices, const int* theVertexCounts,
                                                   int theFaceCount)
{
    TriangleSetImpl& aSet = Impl (myImpl);
    CheckCount (thePointCount, thePoints, "AddCoordinates", "point");
    CheckCount (theFaceCount, theVertexCounts, "AddCoordinates", "face");
    uint64_t aCornerCount = 0;
    // The counts are all checked before anything is stored, because FirstCorner and
    // NumberOfInvalidPolygons later cast them to unsigned without looking.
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
    if (aCornerCount > 0) {
        // Without their own list, colours that follow the points would gain an index for each new
        // corner. This changes only how colour indices are stored, not what ColorIndex answers, so
        // a later failure still leaves the set reading as before. A call that adds no corners
        // keeps the sharing.
        aSet.SeparateColors();
    }
    const std::size_t aCorners = static_cast<std::size_t> (aCornerCount);
    const std::size_t aFaces = static_cast<std::size_t> (theFaceCount);
    aSet.Points.reserve (aSet.Points.size() + static_cast<std::size_t> (thePointCount));
    aSet.VertexCounts.reserve (aSet.VertexCounts.size() + aFaces);
    // The division rounds down, so the added 1 covers a partly filled last block: 130 polygons
    // give 2 + 1 = 3 entries, for polygons 0, 64 and 128.
    aSet.BlockFirstCorners.reserve ((aSet.VertexCounts.size() + aFaces) / TriangleSetImpl::PolygonsPerBlock + 1);
    aSet.Indices.reserve (aSet.Indices.size() + aCorners);

    // Read before the insert, while the size still counts only the earlier points.
    const std::size_t aPointOffset = aSet.Points.size();
    aSet.Points.insert (aSet.Points.end(), thePoints, thePoints + thePointCount);
    aSet.VertexCounts.insert (aSet.VertexCounts.end(), theVertexCounts, theVertexCounts + theFaceCount);
    // The new faces' corners begin where Indices ends now, so this loop has to run before the
    // indices are appended.
    std::size_t aFirstCorner = aSet.Indices.size();
    for (std::size_t p = aSet.VertexCounts.size() - aFaces; p < aSet.VertexCounts.size(); ++p) {
        // The test uses the polygon's position in the whole set, not in this call. With 60
        // polygons held and 10 added, p runs from 60 to 69 and only 64 records a start.
        if (p % TriangleSetImpl::PolygonsPerBlock == 0) {
            aSet.BlockFirstCorners.push_back (aFirstCorner);
        }
        aFirstCorner += static_cast<std::size_t> (aSet.VertexCounts[p]);
    }
    AppendRebased (aSet.Indices, theIndices, aCorners, aPointOffset);
}

// Appends colours and colour indices, which count from the first colour of this call. The number
// of indices is not required to match the number of corners.
void ModelData_IndexedTriangleSet::AddColors (const ModelData_Color* theColors, int theColorCount,
                                              const int* theIndices, int theIndexCount)
{
    TriangleSetImpl& aSet = Impl (myImpl);
    CheckCount (theColorCount, theColors, "AddColors", "colour");
    CheckCount (theIndexCount, theIndices, "AddColors", "colour index");
    CheckRoom (aSet.Colors.size(), theColorCount, "AddColors", "colour");

    const std::size_t aColorOffset = aSet.Colors.size();
    const std::size_t anIndexCount = static_cast<std::size_t> (theIndexCount);
    // Sharing requires that no colours are held, so that the call's indices need no rebasing and
    // can be compared directly with the stored corners, and that they equal the whole corner list.
    // Corners 0 1 2 0 2 3 are shared by the same six colour indices; one that differs, or a
    // shorter list, is stored separately.
    const bool aFollowsPoints = aColorOffset == 0 && aSet.ColorIndices.empty() && anIndexCount > 0
                                && anIndexCount == aSet.Indices.size()
                                && std::equal (theIndices, theIndices + anIndexCount, aSet.Indices.begin());
    aSet.Colors.reserve (aSet.Colors.size() + static_cast<std::size_t> (theColorCount));
    if (!aFollowsPoints) {
        // Indices that were shared until now must be in ColorIndices before this call's are
        // appended behind them.
        aSet.SeparateColors();
        aSet.ColorIndices.reserve (aSet.ColorIndices.size() + anIndexCount);
    }

    aSet.Colors.insert (aSet.Colors.end(), theColors, theColors + theColorCount);
    if (aFollowsPoints) {
        aSet.ColorsFollowPoints = true;
    } else {
        AppendRebased (aSet.ColorIndices, theIndices, anIndexCount, aColorOffset);
    }
}

std::size_t ModelData_IndexedTriangleSet::NumberOfPoints() const { return Impl (myImpl).Points.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfPolygons() const { return Impl (myImpl).VertexCounts.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfCorners() const { return Impl (myImpl).Indices.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfColors() const { return Impl (myImpl).Colors.size(); }
std::size_t ModelData_IndexedTriangleSet::NumberOfColorIndices() const { return Impl (myImpl).CornerColors().size(); }

// The reference leads into the set's own list, so a later AddCoordinates that makes the list
// reallocate leaves it dangling.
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
    // The polygon has to be checked first, as its count is read here. With a count of 4, corners 0
    // to 3 pass.
    CheckIndex (theCorner, static_cast<std::size_t> (aSet.VertexCounts[thePolygon]), "PolygonVertexIndex",
                "corners of the polygon");
    return aSet.Indices[aSet.FirstCorner (thePolygon) + theCorner];
}

const ModelData_Color& ModelData_IndexedTriangleSet::Color (std::size_t theIndex) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    CheckIndex (theIndex, aSet.Colors.size(), "Color", "colours");
    return aSet.Colors[theIndex];
}

// The corner is counted over the whole set, not within one polygon.
int ModelData_IndexedTriangleSet::ColorIndex (std::size_t theCorner) const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    const Base_List<int32_t>& aColorIndices = aSet.CornerColors();
    CheckIndex (theCorner, aColorIndices.size(), "ColorIndex", "colour indices");
    return aColorIndices[theCorner];
}

// These pointers lead straight into the lists and become invalid when an append reallocates them.
// ColorIndices() gives the same address as Indices() while colours follow the points, and another
// one once they are separated.
const ModelData_Point* ModelData_IndexedTriangleSet::Points() const { return Impl (myImpl).Points.data(); }
const int32_t* ModelData_IndexedTriangleSet::VertexCounts() const { return Impl (myImpl).VertexCounts.data(); }
const int32_t* ModelData_IndexedTriangleSet::Indices() const { return Impl (myImpl).Indices.data(); }
const ModelData_Color* ModelData_IndexedTriangleSet::Colors() const { return Impl (myImpl).Colors.data(); }
const int32_t* ModelData_IndexedTriangleSet::ColorIndices() const { return Impl (myImpl).CornerColors().data(); }

std::size_t ModelData_IndexedTriangleSet::NumberOfInvalidPolygons() const
{
    const TriangleSetImpl& aSet = Impl (myImpl);
    const uint64_t aPointCount = aSet.Points.size();
    // Nearly every mesh has no invalid polygon: two branch-free passes, which
    // the compiler vectorises, prove that before the polygon-by-polygon walk.
    int32_t aFewestCorners = std::numeric_limits<int32_t>::max();
    for (const int32_t aCount : aSet.VertexCounts) {
        aFewestCorners = std::min (aFewestCorners, aCount);
    }
    // A negative index taken as unsigned is past every point.
    uint32_t aLargestIndex = 0;
    for (const int32_t anIndex : aSet.Indices) {
        aLargestIndex = std::max (aLargestIndex, static_cast<uint32_t> (anIndex));
    }
    // With no polygons the smallest count keeps its starting value and passes. The test for empty
    // indices is needed for a set without points, where 0 < 0 would fail. An index of -1 reads as
    // 4294967295 and leads to the walk below.
    if (aFewestCorners >= 3 && (aSet.Indices.empty() || aLargestIndex < aPointCount)) {
        return 0;
    }
    std::size_t anInvalid = 0;
    std::size_t anEnd = 0;
    for (std::size_t p = 0; p < aSet.VertexCounts.size(); ++p) {
        const std::size_t aFirst = anEnd;
        // A running end gives each polygon's first corner without calling FirstCorner. It is moved
        // on before the indices are tested, so leaving the inner loop at the first bad index does
        // not misplace the next polygon.
        anEnd = aFirst + static_cast<std::size_t> (aSet.VertexCounts[p]);
        bool aValid = aSet.VertexCounts[p] >= 3;
        for (std::size_t c = aFirst; aValid && c < anEnd; ++c) {
            aValid = aSet.Indices[c] >= 0 && static_cast<uint64_t> (aSet.Indices[c]) < aPointCount;
        }
        anInvalid += aValid ? 0 : 1;
    }
    return anInvalid;
}

} // namespace morvi
