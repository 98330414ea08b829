#include "header/ReadDeclaredProperties.hpp"

#include "header/PLYRM_Keywords.hpp"

#include <utility>

namespace morvi {
namespace internal {

namespace {

// The words of one line, split at every single space.
Base_List<boost::string_view> SplitWords (boost::string_view theLine)
{
    Base_List<boost::string_view> aWords;
    for (;;) {
        const uint64_t aSpace = theLine.find (' ');
        aWords.push_back (theLine.substr (0, aSpace));
        if (aSpace == boost::string_view::npos) {
            return aWords;
        }
        theLine = theLine.substr (aSpace + 1);
    }
}

// The layout binding compares no first word of a property line, so neither
// may the records: "Property" declares a property as "property" does. Only
// ASCII letters fold, whatever the locale.
bool IsKeyword (boost::string_view theWord, const Base_String& theKeyword)
{
    if (theWord.size() != theKeyword.size()) {
        return false;
    }
    for (std::size_t i = 0; i < theWord.size(); ++i) {
        const char aByte = theWord[i];
        const char aLower = aByte >= 'A' && aByte <= 'Z' ? static_cast<char> (aByte - 'A' + 'a') : aByte;
        if (aLower != theKeyword[i]) {
            return false;
        }
    }
    return true;
}

Base_String Word (const Base_List<boost::string_view>& theWords, std::size_t theIndex)
{
    if (theIndex >= theWords.size()) {
        return Base_String();
    }
    return Base_String (theWords[theIndex].data(), theWords[theIndex].size());
}

} // namespace

Base_List<PLYSchema_Property> ReadDeclaredProperties (const boost::string_view& theText,
                                                      uint64_t theTextOffset, char theTerminator)
{
    Base_List<PLYSchema_Property> aProperties;
    for (uint64_t aStart = 0; aStart < theText.size();) {
        const uint64_t anEnd = theText.find (theTerminator, aStart);
        boost::string_view aLine = theText.substr (aStart, anEnd - aStart);
        if (theTerminator == '\n' && !aLine.empty() && aLine.back() == '\r') {
            aLine.remove_suffix (1);
        }
        // Line ends of two bytes other than CR LF (LF CR, or CR LF after a
        // first line ending in a lone CR) leave their second byte at the
        // start of the next line; the binding's words start after the first
        // space and never see it.
        while (!aLine.empty() && (aLine.front() == '\r' || aLine.front() == '\n')) {
            aLine.remove_prefix (1);
        }
        const Base_List<boost::string_view> aWords = SplitWords (aLine);
        if (IsKeyword (aWords.front(), PLYRM_Keywords::Property())) {
            PLYSchema_Property aProperty;
            aProperty.LineOffset = theTextOffset + aStart;
            aProperty.IsList = aWords.size() > 1 && IsKeyword (aWords[1], PLYRM_Keywords::List());
            if (aProperty.IsList) {
                aProperty.CountType = PLYSchema_TypeWord::FromWord (Word (aWords, 2));
                aProperty.ValueType = PLYSchema_TypeWord::FromWord (Word (aWords, 3));
                aProperty.Name = Word (aWords, 4);
            } else {
                aProperty.ValueType = PLYSchema_TypeWord::FromWord (Word (aWords, 1));
                aProperty.Name = Word (aWords, 2);
            }
            aProperties.push_back (std::move (aProperty));
        }
        if (anEnd == boost::string_view::npos) {
            break;
        }
        aStart = anEnd + 1;
    }
    return aProperties;
}

} // namespace internal
} // namespace morvi
