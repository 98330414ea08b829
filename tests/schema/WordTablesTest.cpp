// The tables of type names, format words and slot names are the one source
// of these words: the fuzz dictionary and the README are checked against
// them here, so that a word added or renamed in a table cannot be left out
// of either.
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_FormatWord.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_SlotNames.hpp"
#include "schema/PLYSchema_TypeKeywords.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace morvi {
namespace internal {
namespace {

std::string ReadText (const std::filesystem::path& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

// Every Markdown text of the sources (the README and any guide beside it),
// each run of white space made one space, so that a sentence is found
// wherever its lines break.
std::string Guides()
{
    std::string aText;
    const std::filesystem::path aRoot (MORVIPLY_SOURCE_DIR);
    auto anEntry = std::filesystem::recursive_directory_iterator (aRoot);
    for (; anEntry != std::filesystem::recursive_directory_iterator(); ++anEntry) {
        const std::string aName = anEntry->path().filename().string();
        if (anEntry->is_directory() && (aName.rfind ("build", 0) == 0 || aName.rfind (".", 0) == 0)) {
            anEntry.disable_recursion_pending();
        } else if (anEntry->is_regular_file() && anEntry->path().extension() == ".md") {
            aText += ReadText (anEntry->path()) + "\n";
        }
    }
    std::string aFlat;
    for (char aByte : aText) {
        const bool isSpace = aByte == ' ' || aByte == '\n' || aByte == '\r' || aByte == '\t';
        if (!isSpace) {
            aFlat += aByte;
        } else if (!aFlat.empty() && aFlat.back() != ' ') {
            aFlat += ' ';
        }
    }
    return aFlat;
}

// The quoted values of libFuzzer's dictionary, escapes left as written.
std::set<std::string> DictionaryWords()
{
    std::set<std::string> aWords;
    std::istringstream aLines (ReadText (std::filesystem::path (MORVIPLY_SOURCE_DIR) / "tests/fuzz/ply.dict"));
    for (std::string aLine; std::getline (aLines, aLine);) {
        const std::size_t anOpen = aLine.find ('"');
        const std::size_t aClose = aLine.rfind ('"');
        if (aLine.rfind ("#", 0) != 0 && anOpen != std::string::npos && aClose > anOpen) {
            aWords.insert (aLine.substr (anOpen + 1, aClose - anOpen - 1));
        }
    }
    return aWords;
}

TEST (TypeKeywords, NameEachTypeOnceWithOneWidthAndKind)
{
    for (const PLYSchema_TypeKeyword& aRow : PLYSchema_TypeKeywords) {
        SCOPED_TRACE (aRow.Text);
        // A second row of the same text would never be found.
        EXPECT_EQ (PLYSchema_FindTypeKeyword (aRow.Text, std::strlen (aRow.Text)), &aRow);
        EXPECT_NE (aRow.Kind, PLYSchema_NumberKind::None);
        EXPECT_TRUE (aRow.Width == 1 || aRow.Width == 2 || aRow.Width == 4 || aRow.Width == 8);
        if (aRow.Type != PLYSchema_ScalarType::Undefined) {
            // The list items of a slot type are sized by its first row.
            EXPECT_EQ (PLYSchema_TypeWidth (aRow.Type), aRow.Width);
            for (const PLYSchema_TypeKeyword& anAlias : PLYSchema_TypeKeywords) {
                if (anAlias.Type == aRow.Type) {
                    EXPECT_EQ (anAlias.Kind, aRow.Kind) << anAlias.Text;
                }
            }
        }
    }
    EXPECT_EQ (PLYSchema_TypeWidth (PLYSchema_ScalarType::Undefined), 0u);
}

TEST (FormatWords, NameEachFormatOnce)
{
    for (const PLYSchema_FormatKeyword& aRow : PLYSchema_FormatKeywords) {
        SCOPED_TRACE (aRow.Text);
        EXPECT_NE (aRow.Format, PLYSchema_Format::Undefined);
        EXPECT_STREQ (PLYSchema_FormatWord (aRow.Format), aRow.Text);
        EXPECT_EQ (PLYSchema_FormatFromWord (aRow.Text, std::strlen (aRow.Text)), aRow.Format);
    }
    EXPECT_STREQ (PLYSchema_FormatWord (PLYSchema_Format::Undefined), "undefined");
    EXPECT_EQ (PLYSchema_FormatFromWord ("undefined", 9), PLYSchema_Format::Undefined);
}

TEST (WordTables, FuzzDictionaryHoldsEveryTypeAndFormatWord)
{
    const std::set<std::string> aDictionary = DictionaryWords();
    ASSERT_FALSE (aDictionary.empty());
    for (const PLYSchema_TypeKeyword& aRow : PLYSchema_TypeKeywords) {
        EXPECT_EQ (aDictionary.count (aRow.Text), 1u) << aRow.Text;
    }
    for (const PLYSchema_FormatKeyword& aRow : PLYSchema_FormatKeywords) {
        EXPECT_EQ (aDictionary.count (aRow.Text), 1u) << aRow.Text;
    }
}

// "Slot types are char, uchar/uint8, ...": the keywords of each slot type
// joined by "/", in the table's order.
TEST (WordTables, GuidesListTheSlotTypesWithTheirKeywords)
{
    std::vector<PLYSchema_ScalarType> aTypes;
    std::vector<std::string> aNames;
    for (const PLYSchema_TypeKeyword& aRow : PLYSchema_TypeKeywords) {
        if (aRow.Type == PLYSchema_ScalarType::Undefined) {
            continue;
        }
        std::size_t i = 0;
        while (i < aTypes.size() && aTypes[i] != aRow.Type) {
            ++i;
        }
        if (i == aTypes.size()) {
            aTypes.push_back (aRow.Type);
            aNames.emplace_back (aRow.Text);
        } else {
            aNames[i] += std::string ("/") + aRow.Text;
        }
    }
    ASSERT_GE (aNames.size(), 2u);
    std::string aSentence = "Slot types are " + aNames.front();
    for (std::size_t i = 1; i + 1 < aNames.size(); ++i) {
        aSentence += ", " + aNames[i];
    }
    aSentence += " and " + aNames.back() + ".";
    EXPECT_NE (Guides().find (aSentence), std::string::npos) << aSentence;
}

// The tool's guide names the slots of each layout in slot order.
TEST (WordTables, GuidesNameTheSlotsOfEveryLayout)
{
    const std::string aGuides = Guides();
    const PLYSchema_VertexLayout aVertex;
    const PLYSchema_FaceLayout aFace;
    const PLYSchema_MultyTextureVertexLayout aMultyTextureVertex;
    const PLYSchema_MultyTextureFaceLayout aMultyTextureFace;
    for (const PLYSchema_Element* anElement :
         std::vector<const PLYSchema_Element*> {&aVertex, &aFace, &aMultyTextureVertex, &aMultyTextureFace}) {
        const PLYSchema_SlotNames aSlots = PLYSchema_SlotNames::Of (*anElement);
        ASSERT_GT (aSlots.size(), 0u);
        std::string aList;
        for (const PLYSchema_SlotName& aSlot : aSlots) {
            aList += (aList.empty() ? "" : ", ") + std::string (aSlot.Name);
        }
        EXPECT_NE (aGuides.find (aList), std::string::npos) << aList;
    }
    EXPECT_EQ (PLYSchema_SlotNames::Of (PLYSchema_OtherElement()).size(), 0u);
}

} // namespace
} // namespace internal
} // namespace morvi
