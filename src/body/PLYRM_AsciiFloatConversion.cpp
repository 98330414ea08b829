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

const char* SkipDigits (const char* theAt, const char* theEnd)
{
    while (theAt != theEnd && IsDigit (*theAt)) {
        ++theAt;
    }
    return theAt;
}

// Whether the whole token is a plain decimal number:
// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
bool IsPlainDecimal (const char* theBegin, const char* theEnd)
{
    const char* p = theBegin;
    if (p != theEnd && (*p == '+' || *p == '-')) {
        ++p;
    }
    const char* anIntegerEnd = SkipDigits (p, theEnd);
    bool aHasDigits = anIntegerEnd != p;
    p = anIntegerEnd;
    if (p != theEnd && *p == '.') {
        const char* aFractionEnd = SkipDigits (p + 1, theEnd);
        aHasDigits = aHasDigits || aFractionEnd != p + 1;
        p = aFractionEnd;
    }
    if (!aHasDigits) {
        return false;
    }
    if (p != theEnd && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != theEnd && (*p == '+' || *p == '-')) {
            ++p;
        }
        const char* anExponentEnd = SkipDigits (p, theEnd);
        if (anExponentEnd == p) {
            return false;
        }
        p = anExponentEnd;
    }
    return p == theEnd;
}

} // namespace

PLYRM_AsciiFloatConversion::PLYRM_AsciiFloatConversion()
    : myMayConvertDirectly (std::locale() == std::locale::classic() && std::fegetround() == FE_TONEAREST)
{}

float PLYRM_AsciiFloatConversion::Convert (const char* theToken, std::size_t theSize) const
{
    const char* anEnd = theToken + theSize;
    if (myMayConvertDirectly && IsPlainDecimal (theToken, anEnd)) {
        // std::from_chars takes no plus sign; the value is the same without.
        const char* aNumber = *theToken == '+' ? theToken + 1 : theToken;
        float aValue = 0.0f;
        const std::from_chars_result aResult = std::from_chars (aNumber, anEnd, aValue);
        if (aResult.ec == std::errc() && aResult.ptr == anEnd) {
            return aValue;
        }
    }
    return boost::lexical_cast<float> (theToken, theSize);
}

} // namespace internal
} // namespace morvi
