// Numbers as the reports print them: in the shortest form that reads back to
// the same double. Floats are widened first, which is exact.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace morviply {

class NumberFormat
{
public:
    // A JSON number, or the string "inf", "-inf" or "nan" for the values
    // that JSON has no number for.
    static nlohmann::ordered_json Json (double theValue);

    // The same as text: "0.5", "1", "inf".
    static std::string Text (double theValue);
};

} // namespace morviply
