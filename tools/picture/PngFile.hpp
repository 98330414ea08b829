// Writes a picture as a PNG file, through libpng.
#pragma once

#include "tools/picture/RgbImage.hpp"

#include <string>

namespace morviply {

class PngFile
{
public:
    // Rows are stored unfiltered: the file is somewhat larger, and any zlib
    // inflater reads the pixels back. Throws std::runtime_error, naming the
    // file and the cause, when it cannot be written.
    static void Write (const std::string& thePath, const RgbImage& theImage);
};

} // namespace morviply
