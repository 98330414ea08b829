/*
 * Cuts one space-delimited word out of the text and leaves theIndex where the next call can find
 * the following space.
 */
#include "header/ReadWord.hpp"

namespace morvi {
namespace internal {

Base_String ReadWord (const boost::string_view& theText, uint64_t& theIndex)
{
    const uint64_t aSpace = theText.find (' ', theIndex);
    if (aSpace == boost::string_view::npos) {
        return Base_String();
    }
    const uint64_t aBegin = aSpace + 1;
    const uint64_t anEnd = theText.find (' ', aBegin);
    theIndex = anEnd - 1;
    // When anEnd is npos the length exceeds what remains, and substr clamps it to the end of the
    // text.
    const boost::string_view aWord = theText.substr (aBegin, anEnd - aBegin);
    return Base_String (aWord.data(), aWord.size());
}

} // namespace internal
} // namespace morvi
