// Fuzzes the ASCII number conversions against boost::lexical_cast, whose
// behaviour they must have exactly: the input, whole, is one token. A token
// that one side accepts and the other refuses, or a value that differs in
// any bit, stops the fuzzer.

#include "body/PLYRM_AsciiFloatConversion.hpp"
#include "body/PLYRM_AsciiIntegerConversion.hpp"

#include <boost/lexical_cast.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>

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

    static const PLYRM_AsciiFloatConversion theFloats;
    float anExpected = 0.0f;
    float anActual = 0.0f;
    const bool aFloatExpected = Converts (aToken, theSize, [] (const char* theText, std::size_t theLength) {
        return boost::lexical_cast<float> (theText, theLength);
    }, anExpected);
    const bool aFloatActual = Converts (aToken, theSize, [] (const char* theText, std::size_t theLength) {
        return theFloats.Convert (theText, theLength);
    }, anActual);
    if (aFloatExpected != aFloatActual || (aFloatExpected && !SameBits (anExpected, anActual))) {
        __builtin_trap();
    }

    static const PLYRM_AsciiIntegerConversion theIntegers;
    int32_t anExpectedInteger = 0;
    int32_t anActualInteger = 0;
    const bool anIntegerExpected = Converts (aToken, theSize, [] (const char* theText, std::size_t theLength) {
        return static_cast<int32_t> (boost::lexical_cast<int> (theText, theLength));
    }, anExpectedInteger);
    const bool anIntegerActual = Converts (aToken, theSize, [] (const char* theText, std::size_t theLength) {
        return theIntegers.Convert (theText, theLength);
    }, anActualInteger);
    if (anIntegerExpected != anIntegerActual || (anIntegerExpected && anExpectedInteger != anActualInteger)) {
        __builtin_trap();
    }
    return 0;
}
