#pragma once

#include <stdexcept>

namespace morvi {

// A colour of four float components: 0 red, 1 green, 2 blue, 3 alpha.
// Components are kept as given, without clamping.
class ModelData_Color
{
public:
    ModelData_Color() = default;
    ModelData_Color (float theRed, float theGreen, float theBlue, float theAlpha = 1.0f)
        : myValues {theRed, theGreen, theBlue, theAlpha}
    {}

    // Throws std::out_of_range for a component outside 0 … 3.
    void SetValue (int theComponent, float theValue) { myValues[Checked (theComponent)] = theValue; }
    float Value (int theComponent) const { return myValues[Checked (theComponent)]; }

private:
    static int Checked (int theComponent)
    {
        if (theComponent < 0 || theComponent > 3) {
            throw std::out_of_range ("ModelData_Color: component must be 0 to 3");
        }
        return theComponent;
    }

    float myValues[4] = {0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace morvi
