#include "schema/PLYSchema_TypeWord.hpp"

#include <cstring>

namespace morvi {
namespace internal {

namespace {

struct TypeWidth
{
    const char* Text;
    uint32_t Bytes;
};

// All of PLY's type names, the ones without a slot type included.
constexpr TypeWidth theWidths[] = {
    {"char", 1}, {"int8", 1}, {"uchar", 1}, {"uint8", 1},
    {"short", 2}, {"int16", 2}, {"ushort", 2}, {"uint16", 2},
    {"int", 4}, {"int32", 4}, {"uint", 4}, {"uint32", 4},
    {"float", 4}, {"float32", 4}, {"double", 8}, {"float64", 8},
};

} // namespace

PLYSchema_TypeWord PLYSchema_TypeWord::FromWord (const Base_String& theWord)
{
    PLYSchema_TypeWord aResult;
    aResult.Word = theWord;
    aResult.Type = ScalarTypeFromKeyword (theWord);
    for (const TypeWidth& aWidth : theWidths) {
        const std::size_t aLength = std::strlen (aWidth.Text);
        if (theWord.size() == aLength && std::memcmp (theWord.data(), aWidth.Text, aLength) == 0) {
            aResult.Width = aWidth.Bytes;
            break;
        }
    }
    return aResult;
}

} // namespace internal
} // namespace morvi
