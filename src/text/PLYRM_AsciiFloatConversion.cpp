#include "text/PLYRM_AsciiFloatConversion.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/range/iterator_range_core.hpp>
#include <boost/throw_exception.hpp>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <locale>
#include <streambuf>
#include <string>
#include <system_error>
#include <typeinfo>

namespace morvi {
namespace internal {

namespace {

bool IsDigit (char theByte)
{
    return theByte >= '0' && theByte <= '9';
}

// Compares a word case-insensitively, letter by letter, as
// boost::lexical_cast does for inf and nan (ASCII letters only, whatever the
// locale).
bool IsWord (const char* theText, const char* theLowerCase, std::size_t theSize)
{
    for (std::size_t i = 0; i < theSize; ++i) {
        if (theText[i] != theLowerCase[i] && theText[i] != theLowerCase[i] - 'a' + 'A') {
            return false;
        }
    }
    return true;
}

// [+-]? (nan | nan(...) | inf | infinity), any letter in either case, as
// boost::lexical_cast takes them before it tries its stream: anything
// between the parentheses of nan(...). The sign is that of the value.
bool IsInfinityOrNan (const char* theBegin, const char* theEnd, float& theValue)
{
    if (theBegin == theEnd) {
        return false;
    }
    const bool aNegative = *theBegin == '-';
    if (aNegative || *theBegin == '+') {
        ++theBegin;
    }
    const std::ptrdiff_t aSize = theEnd - theBegin;
    float aMagnitude = 0.0f;
    if (aSize >= 3 && IsWord (theBegin, "nan", 3)) {
        if (aSize != 3 && (aSize < 5 || theBegin[3] != '(' || theEnd[-1] != ')')) {
            return false;
        }
        aMagnitude = std::numeric_limits<float>::quiet_NaN();
    } else if ((aSize == 3 && IsWord (theBegin, "inf", 3)) || (aSize == 8 && IsWord (theBegin, "infinity", 8))) {
        aMagnitude = std::numeric_limits<float>::infinity();
    } else {
        return false;
    }
    theValue = aNegative ? std::copysign (aMagnitude, -1.0f) : aMagnitude;
    return true;
}

// The token as the contents of a stream buffer, copied nowhere.
class TokenBuffer : public std::streambuf
{
public:
    TokenBuffer (const char* theToken, std::size_t theSize)
    {
        char* aBegin = const_cast<char*> (theToken);
        setg (aBegin, aBegin, aBegin + theSize);
    }
};

// Plain decimals, [+-]? digits [. digits], of at most 2^24 as an integer of
// all their digits and at most 10 digits after the point: the usual form of
// coordinates. Both that integer and the power of ten are then exact in a
// float, so one division, rounded to nearest, gives the correctly rounded
// value that std::from_chars gives, at a fraction of its cost. False for
// any other form.
bool ConvertPlainDecimal (const char* theBegin, const char* theEnd, float& theValue)
{
    static constexpr float thePowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const bool aNegative = *theBegin == '-';
    const char* const aStart = aNegative || *theBegin == '+' ? theBegin + 1 : theBegin;
    // Twelve bytes hold every token of the form that converts here, and
    // their eleven digits at most cannot overflow the integer.
    if (theEnd - aStart > 12) {
        return false;
    }
    uint64_t aDigits = 0;
    const char* aPoint = nullptr;
    for (const char* aByte = aStart; aByte != theEnd; ++aByte) {
        const unsigned aDigit = static_cast<unsigned char> (*aByte) - unsigned {'0'};
        if (aDigit <= 9) {
            aDigits = aDigits * 10 + aDigit;
        } else if (*aByte == '.' && !aPoint) {
            aPoint = aByte;
        } else {
            return false;
        }
    }
    // Digits on both sides of a point, and at most ten after it.
    const std::ptrdiff_t aFractionDigits = aPoint ? theEnd - aPoint - 1 : 0;
    if (aPoint == aStart || aStart == theEnd || (aPoint && (aFractionDigits == 0 || aFractionDigits > 10))
        || aDigits > (uint64_t (1) << 24)) {
        return false;
    }
    const float aMagnitude = static_cast<float> (aDigits) / thePowers[aFractionDigits];
    theValue = aNegative ? -aMagnitude : aMagnitude;
    return true;
}

[[noreturn]] void Refuse()
{
    boost::throw_exception (boost::bad_lexical_cast (typeid (boost::iterator_range<const char*>), typeid (float)));
}

} // namespace

PLYRM_AsciiFloatConversion::PLYRM_AsciiFloatConversion() : myMayConvertDirectly (std::fegetround() == FE_TONEAREST) {}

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
            if (ConvertPlainDecimal (theToken, anEnd, aValue)) {
                return aValue;
            }
            const std::from_chars_result aResult = std::from_chars (aNumber, anEnd, aValue);
            if (aResult.ec == std::errc() && aResult.ptr == anEnd) {
                return aValue;
            }
        }
    }
    return ConvertThroughStream (theToken, theSize);
}

float PLYRM_AsciiFloatConversion::ConvertThroughStream (const char* theToken, std::size_t theSize)
{
    float aValue = 0.0f;
    if (IsInfinityOrNan (theToken, theToken + theSize, aValue)) {
        return aValue;
    }
    TokenBuffer aBuffer (theToken, theSize);
    std::istream aStream (&aBuffer);
    aStream.imbue (std::locale::classic());
    aStream.unsetf (std::ios::skipws);
    if (!(aStream >> aValue) || aStream.get() != std::char_traits<char>::eof()) {
        Refuse();
    }
    // Some streams take an exponent without digits; boost::lexical_cast
    // refuses it.
    const char aLast = theToken[theSize - 1];
    if (aLast == 'e' || aLast == 'E' || aLast == '+' || aLast == '-') {
        Refuse();
    }
    return aValue;
}

} // namespace internal
} // namespace morvi
