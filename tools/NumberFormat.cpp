/*
 * Writes doubles for the reports, as JSON or text.
 */
#include "tools/NumberFormat.hpp"

#include <charconv>
#include <cmath>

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
    // Handled apart because to_chars may add a sign or a payload to a NaN.
    if (std::isnan (theValue)) {
        return "nan";
    }
    char aText[32];
    // Without a precision to_chars picks the shortest exact form.
    const std::to_chars_result aResult = std::to_chars (aText, aText + sizeof aText, theValue);
    return std::string (aText, aResult.ptr);
}

} // namespace morviply
