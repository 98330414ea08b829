// A picture of a model, as one would look at it: an orthographic view from
// the front, the right and above (the model's +Y up), framing its bounding
// box. Polygons are filled and lit by their normal from both sides, in the
// model's colours where it has them (blended across each polygon from its
// corners) and a light grey where not; a z-buffer keeps the nearest. A
// model without polygons is drawn as a cloud of small dots, nearer points
// brighter.
#pragma once

#include "tools/picture/RgbImage.hpp"

#include "host/ModelData_Model.hpp"

#include <string>

namespace morviply {

class ModelPicture
{
public:
    // The colour of the pixels that show no model.
    static constexpr RgbImage::Pixel Background {40, 44, 52};

    // A square picture of `theSize` pixels a side.
    static RgbImage Render (const morvi::ModelData_Model& theModel, int theSize);

    // Renders the model and writes it as a PNG file; throws
    // std::runtime_error when the file cannot be written.
    static void WritePng (const morvi::ModelData_Model& theModel, int theSize, const std::string& thePath);
};

} // namespace morviply
