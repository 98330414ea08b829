#include "body/PLYRM_AsciiFloatConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <cfenv>
#include <charconv>
#include <locale>
#include <system_error>

namespace morvi {
namespace internal {

namespace {

bool IsDigit (char theByte)
{
    return theByte >= '0' && theByte <= '9';
}

} // namespace

PLYRM_AsciiFloatConversion::PLYRM_AsciiFloatConversion()
    : myMayConvertDirectly (std::locale() == std::locale::classic() && std::fegetround() == FE_TONEAREST)
{}

float PLYRM_AsciiFloatConversion::Convert (const char* theToken, std::size_t theSize) const
{
    if (myMayConvertDirectly && theSize != 0) {
        const char* anEnd = theToken + theSize;
        // std::from_chars takes no plus sign; the value is the same without.
        const char* aNumber = *theToken == '+' ? theToken + 1 : theToken;
        const char* aFirst = *theToken == '+' || *theToken == '-' ? theToken + 1 : theToken;
        // A digit or a point first: std::from_chars then reads the decimal
        // form alone, never inf, infinity or nan, and takes the whole token
        // only when it is all of that form.
        if (aFirst != anEnd && (IsDigit (*aFirst) || *aFirst == '.')) {
            float aValue = 0.0f;
            const std::from_chars_result aResult = std::from_chars (aNumber, anEnd, aValue);
            if (aResult.ec == std::errc() && aResult.ptr == anEnd) {
                return aValue;
            }
        }
    }
    return boost::lexical_cast<float> (theToken, theSize);
}

} // namespace internal
} // namespace morvi
