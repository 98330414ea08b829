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
        const Base_List<boost::string_view> aWords = SplitWords (aLine);
        if (aWords.front() == PLYRM_Keywords::Property()) {
            PLYSchema_Property aProperty;
            aProperty.LineOffset = theTextOffset + aStart;
            aProperty.IsList = aWords.size() > 1 && aWords[1] == PLYRM_Keywords::List();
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
