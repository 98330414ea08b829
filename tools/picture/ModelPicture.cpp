/*
 * Draws a model into a square picture in software, by parallel projection with a depth per pixel.
 * Render first goes through the points of every root's shape to find their bounding box, because
 * the camera is fitted to that box before anything can be projected. Each shape is then drawn as
 * shaded polygons or, if it has none, as round dots. All shapes share one raster, so nearer parts
 * hide farther ones whichever shape they come from. Points that are not finite are kept out of
 * both the box and the drawing.
 */
#include "tools/picture/ModelPicture.hpp"

#include "tools/picture/PngFile.hpp"

#include "host/ModelData_IndexedTriangleSet.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace morviply {

namespace {

// Holds model coordinates as well as projected ones; in the latter X is the column, Y the row and
// Z the depth.
struct Vec
{
    double X, Y, Z;
};

Vec operator- (const Vec& a, const Vec& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Vec operator+ (const Vec& a, const Vec& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Vec operator* (const Vec& a, double s) { return {a.X * s, a.Y * s, a.Z * s}; }
double Dot (const Vec& a, const Vec& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vec Cross (const Vec& a, const Vec& b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }

// A zero vector stays zero instead of being divided by its length, so a polygon without area gets
// a zero normal and, from it, the darkest shade.
Vec Normalized (const Vec& a)
{
    const double aLength = std::sqrt (Dot (a, a));
    return aLength > 0.0 ? a * (1.0 / aLength) : Vec {0.0, 0.0, 0.0};
}

Vec ToVec (const morvi::ModelData_Point& thePoint) { return {thePoint.X(), thePoint.Y(), thePoint.Z()}; }

bool IsFinite (const Vec& a) { return std::isfinite (a.X) && std::isfinite (a.Y) && std::isfinite (a.Z); }

struct Colour
{
    float R, G, B;
};

constexpr Colour theUncoloured {0.8f, 0.8f, 0.8f};

Colour ToColour (const morvi::ModelData_Color& theColour)
{
    return {theColour.Value (0), theColour.Value (1), theColour.Value (2)};
}

// Values outside 0 to 1 are clamped before the conversion, so the result fits a byte: 0.5 gives
// 127.5, rounded to 128, and 1.2 gives 255.
uint8_t Channel (double theValue)
{
    return static_cast<uint8_t> (std::lround (std::clamp (theValue, 0.0, 1.0) * 255.0));
}

// The camera: looking at the box's centre from the front (+Z), the right
// (+X) and above (+Y), the box's projection fitted into the picture with a
// margin.
class View
{
public:
    View (const Vec& theMin, const Vec& theMax, int theSize) : mySize (theSize)
    {
        // This direction runs from the centre towards the eye, so a larger product with it means
        // nearer.
        myEye = Normalized ({0.6, 0.5, 1.0});
        myRight = Normalized (Cross ({0.0, 1.0, 0.0}, myEye));
        // Both factors are of unit length and perpendicular, so the product needs no normalising.
        myUp = Cross (myEye, myRight);
        // From above and to the left of the eye, so that faces turned
        // alike still differ a little in shade.
        Light = Normalized (myEye + myUp * 0.5 - myRight * 0.3);
        myCentre = (theMin + theMax) * 0.5;
        double aHalfWidth = 0.0;
        double aHalfHeight = 0.0;
        NearDepth = -std::numeric_limits<double>::infinity();
        FarDepth = std::numeric_limits<double>::infinity();
        // The three bits of the number pick the low or high end of each axis: corner 5, binary
        // 101, takes the largest X, the smallest Y and the largest Z.
        for (int aCorner = 0; aCorner < 8; ++aCorner) {
            const Vec aPoint {aCorner & 1 ? theMax.X : theMin.X, aCorner & 2 ? theMax.Y : theMin.Y,
                              aCorner & 4 ? theMax.Z : theMin.Z};
            const Vec anOffset = aPoint - myCentre;
            aHalfWidth = std::max (aHalfWidth, std::abs (Dot (anOffset, myRight)));
            aHalfHeight = std::max (aHalfHeight, std::abs (Dot (anOffset, myUp)));
            NearDepth = std::max (NearDepth, Dot (anOffset, myEye));
            FarDepth = std::min (FarDepth, Dot (anOffset, myEye));
        }
        const double aHalfSpan = std::max (aHalfWidth, aHalfHeight);
        // The larger half extent gets 45 percent of the picture's side, which leaves 5 percent
        // free at each edge: at 1000 pixels the box spans 50 to 950. One scale for both directions
        // keeps the proportions. A box shrunk to a single point has no extent to divide by and
        // takes scale 1.
        myScale = aHalfSpan > 0.0 ? 0.45 * theSize / aHalfSpan : 1.0;
    }

    // Column and row in pixels (a pixel's centre at .5), and the depth,
    // larger nearer the eye.
    Vec Project (const Vec& thePoint) const
    {
        const Vec anOffset = thePoint - myCentre;
        // The vertical part is subtracted because rows count downwards while the camera's up
        // direction points upwards.
        return {0.5 * mySize + Dot (anOffset, myRight) * myScale, 0.5 * mySize - Dot (anOffset, myUp) * myScale,
                Dot (anOffset, myEye)};
    }

    Vec Light;
    // The depths of the box's nearest and farthest corners, measured from its centre; points
    // inside the box lie between them, which DrawPoints uses for shading.
    double NearDepth;
    double FarDepth;

private:
    int mySize;
    Vec myEye, myRight, myUp, myCentre;
    double myScale;
};

// The picture with a depth per pixel: what is drawn shows only where it is
// nearer than what is there.
class Raster
{
public:
    // Depths start at minus infinity, so the first finite depth plotted on a pixel beats the
    // background.
    explicit Raster (int theSize)
        : Image (theSize, theSize, ModelPicture::Background),
          myDepth (static_cast<std::size_t> (theSize) * theSize, -std::numeric_limits<double>::infinity())
    {}

    // A triangle of projected corners, its colour blended from theirs.
    void Triangle (const Vec (&theCorners)[3], const Colour (&theColours)[3], double theLight)
    {
        const Vec& a = theCorners[0];
        const Vec& b = theCorners[1];
        const Vec& c = theCorners[2];
        const double anArea = Edge (a, b, c.X, c.Y);
        // Skips triangles seen edge-on, which would divide by almost zero below. Written as a
        // negation, the test also turns away an area that is not a number.
        if (!(std::abs (anArea) > 1e-12)) {
            return;
        }
        // The triangle's bounding box is cut to the picture, so Plot gets only pixels that exist;
        // a triangle wholly outside leaves an empty range.
        const int aLeft = std::max (0, static_cast<int> (std::floor (std::min ({a.X, b.X, c.X}))));
        const int aRight = std::min (Image.Width - 1, static_cast<int> (std::ceil (std::max ({a.X, b.X, c.X}))));
        const int aTop = std::max (0, static_cast<int> (std::floor (std::min ({a.Y, b.Y, c.Y}))));
        const int aBottom = std::min (Image.Height - 1, static_cast<int> (std::ceil (std::max ({a.Y, b.Y, c.Y}))));
        for (int y = aTop; y <= aBottom; ++y) {
            for (int x = aLeft; x <= aRight; ++x) {
                const double aX = x + 0.5;
                const double aY = y + 0.5;
                // Each weight is the share of the area opposite its corner. For corners (0,0),
                // (4,0), (0,4) the area value is 16, and the pixel centre (0.5,0.5) gets 12/16 =
                // 0.75, then 2/16 = 0.125, and 0.125 remains. Dividing by the signed area makes
                // the weights positive inside for either winding.
                const double w0 = Edge (b, c, aX, aY) / anArea;
                const double w1 = Edge (c, a, aX, aY) / anArea;
                const double w2 = 1.0 - w0 - w1;
                // A weight of exactly zero passes, so a pixel centre on an edge shared by two
                // triangles is not left blank.
                if (w0 < 0.0 || w1 < 0.0 || w2 < 0.0) {
                    continue;
                }
                const Colour aColour {static_cast<float> (w0 * theColours[0].R + w1 * theColours[1].R + w2 * theColours[2].R),
                                      static_cast<float> (w0 * theColours[0].G + w1 * theColours[1].G + w2 * theColours[2].G),
                                      static_cast<float> (w0 * theColours[0].B + w1 * theColours[1].B + w2 * theColours[2].B)};
                // A parallel projection keeps depth linear across the triangle, so the same
                // weights blend it correctly.
                Plot (x, y, w0 * a.Z + w1 * b.Z + w2 * c.Z, aColour, theLight);
            }
        }
    }

    // A round dot of `theRadius` pixels about a projected point.
    void Dot (const Vec& thePoint, const Colour& theColour, double theLight, int theRadius)
    {
        // Rounding down rather than towards zero keeps a point just left of or above the picture
        // out of pixel 0.
        const int aX = static_cast<int> (std::floor (thePoint.X));
        const int aY = static_cast<int> (std::floor (thePoint.Y));
        for (int dy = -theRadius; dy <= theRadius; ++dy) {
            for (int dx = -theRadius; dx <= theRadius; ++dx) {
                const int x = aX + dx;
                const int y = aY + dy;
                // Radius 1 gives a cross of 5 pixels, radius 2 gives 13. Pixels beyond the border
                // are dropped one by one, so a dot near it is cut off, not lost.
                if (dx * dx + dy * dy <= theRadius * theRadius && x >= 0 && y >= 0 && x < Image.Width
                    && y < Image.Height) {
                    Plot (x, y, thePoint.Z, theColour, theLight);
                }
            }
        }
    }

    RgbImage Image;

private:
    // Twice the signed area of the triangle from a to b to (x, y): zero on the line through a and
    // b, with opposite signs on its two sides.
    static double Edge (const Vec& a, const Vec& b, double x, double y)
    {
        return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
    }

    // Both coordinates must lie inside the picture, which the callers ensure. At equal depth the
    // pixel drawn first stays.
    void Plot (int x, int y, double theDepth, const Colour& theColour, double theLight)
    {
        double& aDepth = myDepth[static_cast<std::size_t> (y) * Image.Width + x];
        if (theDepth > aDepth) {
            aDepth = theDepth;
            Image.At (x, y) = {Channel (theColour.R * theLight), Channel (theColour.G * theLight),
                               Channel (theColour.B * theLight)};
        }
    }

    // One depth per pixel, row after row, in the index order that Plot computes.
    std::vector<double> myDepth;
};

// The polygons of one shape, each cut into a fan of triangles.
void DrawPolygons (Raster& theRaster, const View& theView, const morvi::ModelData_IndexedTriangleSet& theShape)
{
    const std::size_t aPoints = theShape.NumberOfPoints();
    const std::size_t aPolygons = theShape.NumberOfPolygons();
    const morvi::ModelData_Point* aPointArray = theShape.Points();
    const int32_t* aCounts = theShape.VertexCounts();
    const int32_t* anIndices = theShape.Indices();
    // Polygon colours are used only when every corner has a colour index, since they are looked up
    // by corner position.
    const bool aColoured =
        theShape.NumberOfColors() > 0 && theShape.NumberOfColorIndices() == theShape.NumberOfCorners();
    const morvi::ModelData_Color* aColours = theShape.Colors();
    const int32_t* aColourIndices = theShape.ColorIndices();
    const std::size_t aColourCount = theShape.NumberOfColors();

    std::vector<Vec> aWorld;
    std::vector<Vec> aProjected;
    std::vector<Colour> aCornerColours;
    std::size_t aFirstCorner = 0;
    // The loop header advances the corner offset, so polygons skipped by continue still move it:
    // counts 3, 4, 3 start at corners 0, 3 and 7. A negative count moves it by nothing.
    for (std::size_t p = 0; p < aPolygons; aFirstCorner += static_cast<std::size_t> (std::max (aCounts[p], 0)), ++p) {
        const int aCount = aCounts[p];
        if (aCount < 3) {
            continue;
        }
        aWorld.clear();
        aProjected.clear();
        aCornerColours.clear();
        bool aValid = true;
        for (int k = 0; k < aCount && aValid; ++k) {
            const int32_t anIndex = anIndices[aFirstCorner + static_cast<std::size_t> (k)];
            // One index out of range or one corner that is not finite ends the loop and drops the
            // whole polygon.
            aValid = anIndex >= 0 && static_cast<std::size_t> (anIndex) < aPoints;
            if (aValid) {
                aWorld.push_back (ToVec (aPointArray[anIndex]));
                aValid = IsFinite (aWorld.back());
                aProjected.push_back (theView.Project (aWorld.back()));
                // The value -1 stands for no colour; it and an index out of range both fall back
                // to the default grey, and the polygon is still drawn.
                const int32_t aColourIndex = aColoured ? aColourIndices[aFirstCorner + static_cast<std::size_t> (k)] : -1;
                aCornerColours.push_back (aColourIndex >= 0 && static_cast<std::size_t> (aColourIndex) < aColourCount
                                              ? ToColour (aColours[aColourIndex])
                                              : theUncoloured);
            }
        }
        if (!aValid) {
            continue;
        }
        // Newell's normal holds for polygons that are not quite flat.
        Vec aNormal {0.0, 0.0, 0.0};
        // The remainder joins the last corner to the first. A unit square in the XY plane sums to
        // (0, 0, 2): the normal's direction, with twice the area as its length.
        for (std::size_t k = 0; k < aWorld.size(); ++k) {
            aNormal = aNormal + Cross (aWorld[k], aWorld[(k + 1) % aWorld.size()]);
        }
        // The absolute value lights both sides alike, so the winding does not matter. Shades run
        // from 0.25, for a face edge-on to the light, to 1.
        const double aLight = 0.25 + 0.75 * std::abs (Dot (Normalized (aNormal), theView.Light));
        // A polygon of n corners gives n - 2 triangles around its first corner: four corners give
        // 0, 1, 2 and 0, 2, 3.
        for (std::size_t k = 1; k + 1 < aWorld.size(); ++k) {
            const Vec aCorners[3] = {aProjected[0], aProjected[k], aProjected[k + 1]};
            const Colour aTriangleColours[3] = {aCornerColours[0], aCornerColours[k], aCornerColours[k + 1]};
            theRaster.Triangle (aCorners, aTriangleColours, aLight);
        }
    }
}

void DrawPoints (Raster& theRaster, const View& theView, const morvi::ModelData_IndexedTriangleSet& theShape,
                 int theSize)
{
    const std::size_t aPoints = theShape.NumberOfPoints();
    const morvi::ModelData_Point* aPointArray = theShape.Points();
    // A cloud's colours are its points', one each, with no polygon corners.
    const bool aColoured = theShape.NumberOfColors() == aPoints && theShape.NumberOfColorIndices() == 0;
    // Dots grow with the picture, 4 pixels in radius at size 1024, and never fall below 1.
    const int aRadius = std::max (1, theSize / 256);
    const double aDepthRange = theView.NearDepth - theView.FarDepth;
    for (std::size_t i = 0; i < aPoints; ++i) {
        const Vec aPoint = ToVec (aPointArray[i]);
        if (!IsFinite (aPoint)) {
            continue;
        }
        const Vec aProjected = theView.Project (aPoint);
        // Runs from 0 at the far corner to 1 at the near one, so far dots get 0.55 of their colour
        // and near ones all of it. Without any depth range every dot is at full strength.
        const double aNearness = aDepthRange > 0.0 ? (aProjected.Z - theView.FarDepth) / aDepthRange : 1.0;
        theRaster.Dot (aProjected, aColoured ? ToColour (theShape.Colors()[i]) : theUncoloured,
                       0.55 + 0.45 * aNearness, aRadius);
    }
}

} // namespace

constexpr RgbImage::Pixel ModelPicture::Background;

RgbImage ModelPicture::Render (const morvi::ModelData_Model& theModel, int theSize)
{
    std::vector<morvi::ModelData_IndexedTriangleSet> aShapes;
    const double anInfinity = std::numeric_limits<double>::infinity();
    // The box starts inside out, so the first finite point sets both of its ends.
    Vec aMin {anInfinity, anInfinity, anInfinity};
    Vec aMax {-anInfinity, -anInfinity, -anInfinity};
    for (std::size_t aPart = 0; aPart < theModel.NumberOfRoots(); ++aPart) {
        aShapes.push_back (theModel.Root (aPart).Representation().PolyShape());
        const morvi::ModelData_Point* aPoints = aShapes.back().Points();
        for (std::size_t i = 0; i < aShapes.back().NumberOfPoints(); ++i) {
            const Vec aPoint = ToVec (aPoints[i]);
            if (IsFinite (aPoint)) {
                aMin = {std::min (aMin.X, aPoint.X), std::min (aMin.Y, aPoint.Y), std::min (aMin.Z, aPoint.Z)};
                aMax = {std::max (aMax.X, aPoint.X), std::max (aMax.Y, aPoint.Y), std::max (aMax.Z, aPoint.Z)};
            }
        }
    }
    Raster aRaster (theSize);
    // Still inside out means no finite point was found, and the plain background is returned.
    // Testing X is enough, as the three axes are updated together.
    if (!(aMin.X <= aMax.X)) {
        return aRaster.Image;
    }
    const View aView (aMin, aMax, theSize);
    for (const morvi::ModelData_IndexedTriangleSet& aShape : aShapes) {
        // A shape without polygons is treated as a point cloud; in one that has them, points no
        // polygon uses are not drawn.
        if (aShape.NumberOfPolygons() > 0) {
            DrawPolygons (aRaster, aView, aShape);
        } else {
            DrawPoints (aRaster, aView, aShape, theSize);
        }
    }
    return aRaster.Image;
}

void ModelPicture::WritePng (const morvi::ModelData_Model& theModel, int theSize, const std::string& thePath)
{
    PngFile::Write (thePath, Render (theModel, theSize));
}

} // namespace morviply
