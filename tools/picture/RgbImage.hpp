// A picture of 8-bit red, green, blue pixels, row by row from the top.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace morviply {

class RgbImage
{
public:
    using Pixel = std::array<uint8_t, 3>;
    static_assert (sizeof (Pixel) == 3, "rows are handed on as packed bytes");

    RgbImage (int theWidth, int theHeight, Pixel theBackground)
        : Width (theWidth), Height (theHeight), Pixels (static_cast<std::size_t> (theWidth) * theHeight, theBackground)
    {}

    Pixel& At (int theX, int theY) { return Pixels[static_cast<std::size_t> (theY) * Width + theX]; }

    const uint8_t* Row (int theY) const { return Pixels[static_cast<std::size_t> (theY) * Width].data(); }

    int Width;
    int Height;
    std::vector<Pixel> Pixels;
};

} // namespace morviply
