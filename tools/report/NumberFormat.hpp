// Numbers as the reports print them, in a form that reads back to the same
// value. The host holds coordinates as doubles widened from the files'
// floats, and colours as floats.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace morviply {

class NumberFormat
{
public:
    // A JSON number in the shortest form that reads back to the same double
    // (a float is widened first, which is exact), or the string "inf",
    // "-inf" or "nan" for the values that JSON has no number for.
    static nlohmann::ordered_json Json (double theValue);

    // Text for people: a double that a float holds exactly in the float's
    // shortest form (0.1f as "0.1", where the double needs
    // "0.10000000149011612"), any other in the double's; "inf", "-inf",
    // "nan".
    static std::string Text (double theValue);
};

} // namespace morviply
