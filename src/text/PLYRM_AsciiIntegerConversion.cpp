/*
 * Parses a decimal token into a 32-bit integer by hand, with no stream or locale. TryConvert does
 * all the checking and reports failure through its result; Convert turns that failure into the
 * exception thrown by Refuse. No state is kept between calls.
 */
#include "text/PLYRM_AsciiIntegerConversion.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/range/iterator_range_core.hpp>
#include <boost/throw_exception.hpp>

#include <typeinfo>

namespace morvi {
namespace internal {

bool PLYRM_AsciiIntegerConversion::TryConvert (const char* theToken, std::size_t theSize, int32_t& theValue)
{
    const char* aDigit = theToken;
    const char* const anEnd = theToken + theSize;
    const bool aNegative = aDigit != anEnd && *aDigit == '-';
    if (aDigit != anEnd && (*aDigit == '-' || *aDigit == '+')) {
        ++aDigit;
    }
    // Catches both an empty token and a lone sign.
    if (aDigit == anEnd) {
        return false;
    }
    // Saturated one above the largest magnitude that converts, 2147483648
    // (negative): any number of leading zeros still converts.
    constexpr uint64_t theTooLarge = uint64_t {1} << 31 | 1;
    uint64_t aMagnitude = 0;
    for (; aDigit != anEnd; ++aDigit) {
        // A byte below '0' wraps to a huge unsigned value, so one comparison refuses bytes on
        // either side of the digits.
        const unsigned aValue = static_cast<unsigned char> (*aDigit) - unsigned {'0'};
        if (aValue > 9) {
            return false;
        }
        aMagnitude = 10 * aMagnitude + aValue;
        // 4294967296 becomes 2147483649 here and is refused below.
        aMagnitude = aMagnitude < theTooLarge ? aMagnitude : theTooLarge;
    }
    if (aMagnitude > (aNegative ? uint64_t {1} << 31 : uint64_t {INT32_MAX})) {
        return false;
    }
    // Negated in 64 bits, since 2147483648 does not fit int32_t.
    theValue = aNegative ? static_cast<int32_t> (-static_cast<int64_t> (aMagnitude)) : static_cast<int32_t> (aMagnitude);
    return true;
}

int32_t PLYRM_AsciiIntegerConversion::Convert (const char* theToken, std::size_t theSize)
{
    int32_t aValue = 0;
    if (!TryConvert (theToken, theSize, aValue)) {
        Refuse();
    }
    return aValue;
}

void PLYRM_AsciiIntegerConversion::Refuse()
{
    boost::throw_exception (boost::bad_lexical_cast (typeid (boost::iterator_range<const char*>), typeid (int)));
}

} // namespace internal
} // namespace morvi
