#include "schema/PLYSchema_ScalarType.hpp"

#include <cstring>

namespace morvi {
namespace internal {

namespace {

struct Keyword
{
    const char* Text;
    PLYSchema_ScalarType Type;
};

// Searched in this order; the first match wins.
constexpr Keyword theKeywords[] = {
    {"char", PLYSchema_ScalarType::Char},
    {"uchar", PLYSchema_ScalarType::UChar},
    {"uint8", PLYSchema_ScalarType::UChar},
    {"short", PLYSchema_ScalarType::Short},
    {"ushort", PLYSchema_ScalarType::UShort},
    {"int", PLYSchema_ScalarType::Int},
    {"int32", PLYSchema_ScalarType::Int},
    {"uint", PLYSchema_ScalarType::UInt},
    {"float", PLYSchema_ScalarType::Float},
    {"float32", PLYSchema_ScalarType::Float},
};

} // namespace

PLYSchema_ScalarType ScalarTypeFromKeyword (const Base_String& theWord)
{
    for (const Keyword& aKeyword : theKeywords) {
        const std::size_t aLength = std::strlen (aKeyword.Text);
        if (theWord.size() == aLength && std::memcmp (theWord.data(), aKeyword.Text, aLength) == 0) {
            return aKeyword.Type;
        }
    }
    return PLYSchema_ScalarType::Undefined;
}

} // namespace internal
} // namespace morvi
