// Fuzzes the ASCII number conversions against boost::lexical_cast under the
// classic locale, whose behaviour they must have exactly whatever the global
// locale: the input, whole, is one token, which boost::lexical_cast converts
// under the classic locale and the conversions under one with a decimal
// comma and digits grouped by points. A token that one side accepts and the
// other refuses, or a value that differs in any bit, stops the fuzzer. The
// input is also read as a body of integers, one read after another, against
// scanning the digits and converting them with boost::lexical_cast<int>: the
// same values and refusals, and the same position after each.

#include "body/PLYRM_AsciiInteger.hpp"
#include "body/PLYRM_AsciiToken.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "text/PLYRM_AsciiFloatConversion.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <locale>
#include <string>

namespace {

template <class T, class Conversion>
bool Converts (const char* theToken, std::size_t theSize, Conversion theConversion, T& theValue)
{
    try {
        theValue = theConversion (theToken, theSize);
        return true;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

class CommaNumbers : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

template <class T>
bool SameBits (const T& theOne, const T& theOther)
{
    return std::memcmp (&theOne, &theOther, sizeof (T)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, std::size_t theSize)
{
    using namespace morvi::internal;
    const char* aToken = reinterpret_cast<const char*> (theData);

    static const std::locale theClassic = std::locale::classic();
    static const std::locale theComma (theClassic, new CommaNumbers);

    float anExpected = 0.0f;
    const bool aFloatExpected = Converts (aToken, theSize, [] (const char* theText, std::size_t theLength) {
        return boost::lexical_cast<float> (theText, theLength);
    }, anExpected);
    int32_t anExpectedInteger = 0;
    const bool anIntegerExpected = Converts (aToken, theSize, [] (const char* theText, std::size_t theLength) {
        return static_cast<int32_t> (boost::lexical_cast<int> (theText, theLength));
    }, anExpectedInteger);

    std::locale::global (theComma);
    const PLYRM_AsciiFloatConversion aFloats;
    float anActual = 0.0f;
    const bool aFloatActual = Converts (aToken, theSize, [&aFloats] (const char* theText, std::size_t theLength) {
        return aFloats.Convert (theText, theLength);
    }, anActual);
    int32_t anActualInteger = 0;
    const bool anIntegerActual = Converts (aToken, theSize, PLYRM_AsciiIntegerConversion::Convert, anActualInteger);
    std::locale::global (theClassic);

    if (aFloatExpected != aFloatActual || (aFloatExpected && !SameBits (anExpected, anActual))) {
        __builtin_trap();
    }
    if (anIntegerExpected != anIntegerActual || (anIntegerExpected && anExpectedInteger != anActualInteger)) {
        __builtin_trap();
    }

    PLYRM_ByteSource aScanned {aToken, theSize, 0, theSize};
    PLYRM_ByteSource aRead = aScanned;
    // A few reads are enough to meet every way a run ends; each refusal
    // costs an exception on either side.
    for (int aReads = 0; aReads < 16 && aScanned.Position < aScanned.Length; ++aReads) {
        const bool aScanConverts = Converts (aToken, theSize, [&aScanned] (const char*, std::size_t) {
            const PLYRM_AsciiToken aDigits = PLYRM_AsciiToken::ScanInteger (aScanned);
            return static_cast<int32_t> (boost::lexical_cast<int> (aDigits.Begin, aDigits.Size));
        }, anExpectedInteger);
        const bool aReadConverts = Converts (aToken, theSize, [&aRead] (const char*, std::size_t) {
            return PLYRM_AsciiInteger::Read (aRead);
        }, anActualInteger);
        if (aScanConverts != aReadConverts || (aScanConverts && anExpectedInteger != anActualInteger)
            || aScanned.Position != aRead.Position) {
            __builtin_trap();
        }
    }
    return 0;
}
