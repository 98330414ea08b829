/*
 * Splits the text at its first slash and reads each side as a whole decimal number, so that a
 * Shard is made only with an index below its count.
 */
#include "tools/run/Shard.hpp"

#include <charconv>

namespace morviply {

namespace {

// The decimal number that fills `theBegin` … `theEnd` whole.
std::optional<std::size_t> Number (const char* theBegin, const char* theEnd)
{
    std::size_t aValue = 0;
    const std::from_chars_result aResult = std::from_chars (theBegin, theEnd, aValue);
    // from_chars stops at the first non-digit, so "2/3" after the slash of "1/2/3" ends short and
    // is refused.
    if (theBegin == theEnd || aResult.ec != std::errc() || aResult.ptr != theEnd) {
        return std::nullopt;
    }
    return aValue;
}

} // namespace

std::optional<Shard> Shard::Parse (const std::string& theText)
{
    const std::size_t aSlash = theText.find ('/');
    if (aSlash == std::string::npos) {
        return std::nullopt;
    }
    const char* aText = theText.data();
    const std::optional<std::size_t> anIndex = Number (aText, aText + aSlash);
    const std::optional<std::size_t> aCount = Number (aText + aSlash + 1, aText + theText.size());
    // This also refuses "0/0", which keeps a zero count out of the modulo in Takes.
    if (!anIndex || !aCount || *anIndex >= *aCount) {
        return std::nullopt;
    }
    return Shard (*anIndex, *aCount);
}

std::string Shard::Name() const
{
    return "shard " + std::to_string (myIndex) + " of " + std::to_string (myCount);
}

} // namespace morviply
