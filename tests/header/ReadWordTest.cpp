/*
 * Checks that ReadWord gives the text between the next two spaces and moves the index to the last
 * byte before the second.
 */
#include "header/ReadWord.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {
namespace {

// The index after a word that no space ends, one less than the largest uint64_t value.
constexpr uint64_t theWrapped = UINT64_MAX - 1;

struct WordCase
{
    const char* Text;
    uint64_t Index;
    const char* Word;
    uint64_t IndexAfter;
};

// In the first row the spaces stand at 8 and 14, so the index ends at 13, from where the second
// row goes on.
const WordCase theCases[] = {
    {"property float x", 0, "float", 13},
    {"property float x", 13, "x", theWrapped},
    {"property float x\nproperty", 13, "x\nproperty", theWrapped},
    {"element vertex\t3\nproperty float x", 0, "vertex\t3\nproperty", 24},
    {"a  b", 0, "", 1},
    {"a b ", 2, "", theWrapped},
    {"end_header", 0, "", 0},
    {"a b", 3, "", 3},
    {"a b", 4, "", 4},
};

TEST (ReadWordTest, WordAfterNextSpace)
{
    for (const WordCase& aCase : theCases) {
        uint64_t anIndex = aCase.Index;
        const Base_String aWord = ReadWord (aCase.Text, anIndex);
        EXPECT_EQ (std::string (aWord.data(), aWord.size()), aCase.Word) << aCase.Text << " at " << aCase.Index;
        EXPECT_EQ (anIndex, aCase.IndexAfter) << aCase.Text << " at " << aCase.Index;
    }
}

} // namespace
} // namespace internal
} // namespace morvi
