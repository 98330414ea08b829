#pragma once

#include <cstddef>
#include <cstdint>

namespace morvi {
namespace internal {

// Converts an ASCII token to a 32-bit integer as boost::lexical_cast<int>
// does under the classic locale: an optional sign and one or more decimal
// digits, nothing else (no space, no grouping), of a value from -2147483648
// to 2147483647; leading zeros are allowed. Everything else is refused with
// boost::bad_lexical_cast.
//
// PLY text is the same whatever the host's locale: boost::lexical_cast
// would look the global locale up for every token and, under a locale that
// groups digits, take "1.000" as 1000. This conversion consults no locale.
class PLYRM_AsciiIntegerConversion
{
public:
    // The token's value; throws boost::bad_lexical_cast when it does not
    // convert (an empty token included).
    static int32_t Convert (const char* theToken, std::size_t theSize);

    // As Convert, but answers false instead of throwing, and leaves
    // theValue as it was then.
    static bool TryConvert (const char* theToken, std::size_t theSize, int32_t& theValue);

    // Throws what boost::lexical_cast<int> throws for a token it refuses.
    [[noreturn]] static void Refuse();
};

} // namespace internal
} // namespace morvi
