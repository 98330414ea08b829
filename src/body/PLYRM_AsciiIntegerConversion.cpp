/*
 * Holds the slow integer path: tokens the inline digit loop declines go to Boost, which accepts
 * "00000000012" as 12 and refuses 2147483648.
 */
#include "body/PLYRM_AsciiIntegerConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <locale>

namespace morvi {
namespace internal {

PLYRM_AsciiIntegerConversion::PLYRM_AsciiIntegerConversion()
    : myIsClassicLocale (std::locale() == std::locale::classic())
{}

int32_t PLYRM_AsciiIntegerConversion::ConvertSlowly (const char* theToken, std::size_t theSize)
{
    return boost::lexical_cast<int> (theToken, theSize);
}

} // namespace internal
} // namespace morvi
