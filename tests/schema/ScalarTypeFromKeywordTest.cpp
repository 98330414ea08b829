/*
 * Checks how a type word of a PLY header becomes a scalar type and a byte width. Each row of the
 * table runs as a test of its own, which looks the word up directly and then through
 * PLYSchema_TypeWord, and both must agree on the type.
 */
#include "schema/PLYSchema_ScalarType.hpp"
#include "schema/PLYSchema_TypeWord.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace morvi {
namespace internal {
namespace {

// Type and width are independent: "double" has the width 8 but the type Undefined, so a width
// other than 0 does not mean that a slot type exists.
struct KeywordCase
{
    const char* Word;
    PLYSchema_ScalarType Type;
    // In bytes; 0 for a word that names no type.
    uint32_t Width;
};

// Every keyword of the slot types, then PLY type names that have a width but
// no slot type, then words that must not match: other case, a prefix or an
// extension of a keyword, the empty word.
const KeywordCase theCases[] = {
    {"char", PLYSchema_ScalarType::Char, 1},
    {"uchar", PLYSchema_ScalarType::UChar, 1},
    {"uint8", PLYSchema_ScalarType::UChar, 1},
    {"short", PLYSchema_ScalarType::Short, 2},
    {"ushort", PLYSchema_ScalarType::UShort, 2},
    {"int", PLYSchema_ScalarType::Int, 4},
    {"int32", PLYSchema_ScalarType::Int, 4},
    {"uint", PLYSchema_ScalarType::UInt, 4},
    {"float", PLYSchema_ScalarType::Float, 4},
    {"float32", PLYSchema_ScalarType::Float, 4},
    {"int8", PLYSchema_ScalarType::Undefined, 1},
    {"int16", PLYSchema_ScalarType::Undefined, 2},
    {"uint16", PLYSchema_ScalarType::Undefined, 2},
    {"uint32", PLYSchema_ScalarType::Undefined, 4},
    {"double", PLYSchema_ScalarType::Undefined, 8},
    {"float64", PLYSchema_ScalarType::Undefined, 8},
    {"Float", PLYSchema_ScalarType::Undefined, 0},
    {"UCHAR", PLYSchema_ScalarType::Undefined, 0},
    {"floa", PLYSchema_ScalarType::Undefined, 0},
    {"floats", PLYSchema_ScalarType::Undefined, 0},
    {"int3", PLYSchema_ScalarType::Undefined, 0},
    {"float\r", PLYSchema_ScalarType::Undefined, 0},
    {"list", PLYSchema_ScalarType::Undefined, 0},
    {"", PLYSchema_ScalarType::Undefined, 0},
};

class ScalarTypeFromKeywordTest : public testing::TestWithParam<KeywordCase>
{
};

TEST_P (ScalarTypeFromKeywordTest, SelectsTypeAndWidth)
{
    const Base_String aWord (GetParam().Word);
    EXPECT_EQ (ScalarTypeFromKeyword (aWord), GetParam().Type);

    const PLYSchema_TypeWord aTypeWord = PLYSchema_TypeWord::FromWord (aWord);
    // The word is kept as given even if it matches nothing, for example "Float" or the empty word.
    EXPECT_EQ (aTypeWord.Word, aWord);
    EXPECT_EQ (aTypeWord.Type, GetParam().Type);
    EXPECT_EQ (aTypeWord.Width, GetParam().Width);
}

INSTANTIATE_TEST_SUITE_P (Keywords, ScalarTypeFromKeywordTest, testing::ValuesIn (theCases),
                          [] (const testing::TestParamInfo<KeywordCase>& theInfo) {
                              // Named by index because GoogleTest accepts only letters, digits and
                              // underscores in such names, which "float\r" does not meet. Case21
                              // is that row, counted from 0, so inserting a row renames the cases
                              // after it.
                              return "Case" + std::to_string (theInfo.index);
                          });

} // namespace
} // namespace internal
} // namespace morvi
