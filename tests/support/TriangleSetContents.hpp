// Everything a host triangle set holds, read through its accessors into
// plain values that tests compare whole and print readably.
#pragma once

#include "host/ModelData_IndexedTriangleSet.hpp"

#include <array>
#include <cstddef>
#include <ostream>
#include <vector>

namespace morvi {
namespace test {

using Rgba = std::array<float, 4>;

// Holds copies, so it stays valid once the set it was read from is gone:
// MorviPLYPlugin::Transferred returns one after its model has been destroyed.
struct TriangleSetContents
{
    std::vector<std::array<double, 3>> Points;
    std::vector<std::vector<int>> Polygons;
    std::vector<Rgba> Colors;
    // Kept as one flat list in the set's own order, not split by polygon as Polygons is.
    std::vector<int> ColorIndices;

    // Order is kept throughout, so an index in Polygons still points at the right entry of Points.
    // An empty set gives four empty vectors.
    static TriangleSetContents Of (const ModelData_IndexedTriangleSet& theSet)
    {
        TriangleSetContents aContents;
        for (std::size_t i = 0; i < theSet.NumberOfPoints(); ++i) {
            const ModelData_Point& aPoint = theSet.Point (i);
            aContents.Points.push_back ({aPoint.X(), aPoint.Y(), aPoint.Z()});
        }
        for (std::size_t f = 0; f < theSet.NumberOfPolygons(); ++f) {
            std::vector<int> aPolygon;
            // A polygon with no vertices skips this loop but is still added, so that Polygons[f]
            // stays polygon f of the set.
            for (int c = 0; c < theSet.PolygonVertexCount (f); ++c) {
                aPolygon.push_back (theSet.PolygonVertexIndex (f, static_cast<std::size_t> (c)));
            }
            aContents.Polygons.push_back (aPolygon);
        }
        for (std::size_t i = 0; i < theSet.NumberOfColors(); ++i) {
            const ModelData_Color& aColor = theSet.Color (i);
            aContents.Colors.push_back ({aColor.Value (0), aColor.Value (1), aColor.Value (2), aColor.Value (3)});
        }
        for (std::size_t k = 0; k < theSet.NumberOfColorIndices(); ++k) {
            aContents.ColorIndices.push_back (theSet.ColorIndex (k));
        }
        return aContents;
    }

    // Exact and sensitive to order: polygon (0 1 2) differs from (1 2 0), numbers get no
    // tolerance, and contents with a NaN coordinate do not even equal themselves.
    bool operator== (const TriangleSetContents& theOther) const
    {
        return Points == theOther.Points && Polygons == theOther.Polygons && Colors == theOther.Colors
               && ColorIndices == theOther.ColorIndices;
    }
};

// Values 1, 0 and 0.5 print as (1 0 0.5). At a stream's default six digits, two values that
// compare unequal can print alike.
template <class T, std::size_t N>
void PrintValues (std::ostream& theStream, const std::array<T, N>& theValues)
{
    theStream << '(';
    for (std::size_t i = 0; i < N; ++i) {
        theStream << (i ? " " : "") << theValues[i];
    }
    theStream << ')';
}

// GoogleTest finds this by argument-dependent lookup when an assertion fails, so it must stay in
// the namespace of TriangleSetContents.
inline void PrintTo (const TriangleSetContents& theContents, std::ostream* theStream)
{
    *theStream << "\n  points:";
    for (const std::array<double, 3>& aPoint : theContents.Points) {
        *theStream << ' ';
        PrintValues (*theStream, aPoint);
    }
    *theStream << "\n  polygons:";
    for (const std::vector<int>& aPolygon : theContents.Polygons) {
        *theStream << " (";
        for (std::size_t c = 0; c < aPolygon.size(); ++c) {
            *theStream << (c ? " " : "") << aPolygon[c];
        }
        *theStream << ')';
    }
    *theStream << "\n  colours:";
    for (const Rgba& aColor : theContents.Colors) {
        *theStream << ' ';
        PrintValues (*theStream, aColor);
    }
    *theStream << "\n  colour indices:";
    for (const int anIndex : theContents.ColorIndices) {
        *theStream << ' ' << anIndex;
    }
    *theStream << '\n';
}

} // namespace test
} // namespace morvi
