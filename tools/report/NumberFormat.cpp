/*
 * Writes doubles so that they read back to the same value; Json leaves finite ones to the JSON
 * library and takes the words for the others from Text.
 */
#include "tools/report/NumberFormat.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace morviply {

nlohmann::ordered_json NumberFormat::Json (double theValue)
{
    if (std::isfinite (theValue)) {
        return theValue;
    }
    return Text (theValue);
}

std::string NumberFormat::Text (double theValue)
{
    if (std::isnan (theValue)) {
        return "nan";
    }
    // The shortest form of a double takes at most 24 characters, so to_chars has room enough.
    char aText[32];
    char* const anEnd = aText + sizeof aText;
    // Narrowing a double beyond the float range is undefined, hence the test first.
    const bool aFitsFloat = std::fabs (theValue) <= std::numeric_limits<float>::max() || std::isinf (theValue);
    // The double 0.1 equals no float, fails this comparison and takes the double's form.
    const bool anIsFloat = aFitsFloat && static_cast<double> (static_cast<float> (theValue)) == theValue;
    const std::to_chars_result aResult = anIsFloat
                                             ? std::to_chars (aText, anEnd, static_cast<float> (theValue))
                                             : std::to_chars (aText, anEnd, theValue);
    return std::string (aText, aResult.ptr);
}

} // namespace morviply
