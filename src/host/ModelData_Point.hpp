/*
 * Carries three double coordinates, zero by default; with no setters, a point changes only by
 * assignment of a whole one.
 */
#pragma once

namespace morvi {

// A point in model space.
class ModelData_Point
{
public:
    ModelData_Point() = default;
    ModelData_Point (double theX, double theY, double theZ) : myX (theX), myY (theY), myZ (theZ) {}

    double X() const { return myX; }
    double Y() const { return myY; }
    double Z() const { return myZ; }

private:
    double myX = 0.0;
    double myY = 0.0;
    double myZ = 0.0;
};

} // namespace morvi
