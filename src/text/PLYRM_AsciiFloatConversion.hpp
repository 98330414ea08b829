#pragma once

#include <cstddef>

namespace morvi {
namespace internal {

// Converts an ASCII body token to a float exactly as
// boost::lexical_cast<float> does under the classic locale: the same tokens
// are accepted and refused (boost::bad_lexical_cast), and an accepted token
// gives the same bits.
//
// PLY text is the same whatever the host's locale: boost::lexical_cast
// reads through a stream of the global locale, which under a locale with a
// decimal comma refuses "1.5" and takes "1.000" as 1000. This conversion
// consults no global locale.
//
// boost::lexical_cast also costs some hundred nanoseconds a token. Plain
// decimal tokens are converted with std::from_chars, where the two provably
// agree:
//   - the token is [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
//     and nothing else, a form that the stream takes whole: std::from_chars,
//     given it without the plus sign and starting (after a minus sign) with
//     a digit or a point, reads this form alone and takes the whole token
//     only when it is all of it;
//   - the classic locale knows no other decimal point, no digit grouping
//     and no other number facet;
//   - the rounding mode is to nearest, the only one std::from_chars knows;
//   - std::from_chars takes the whole token and finds its value in range
//     (it reports overflow, and underflow to zero, as out of range): both
//     round correctly to nearest, so they give the same float.
// Every other token (out of range, inf, infinity and nan in any case, or
// anything else) is converted the way boost::lexical_cast converts it: its
// check for inf and nan first, then a stream, here one of the classic
// locale, that must take the whole token, which must not end in e, E, + or
// -.
class PLYRM_AsciiFloatConversion
{
public:
    // Takes note of the rounding mode: a reader makes its conversion when
    // the read begins, so the mode in force then holds for the whole read.
    PLYRM_AsciiFloatConversion();

    // The token's value; throws boost::bad_lexical_cast when it does not
    // convert (an empty token included).
    float Convert (const char* theToken, std::size_t theSize) const;

private:
    // The way of boost::lexical_cast<float>, in the classic locale.
    static float ConvertThroughStream (const char* theToken, std::size_t theSize);

    // Rounding to nearest: std::from_chars may be taken.
    bool myMayConvertDirectly;
};

} // namespace internal
} // namespace morvi
