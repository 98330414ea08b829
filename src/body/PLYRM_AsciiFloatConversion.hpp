#pragma once

#include <cstddef>

namespace morvi {
namespace internal {

// Converts an ASCII body token to a float exactly as
// boost::lexical_cast<float> does: the same tokens are accepted and refused
// (boost::bad_lexical_cast), and an accepted token gives the same bits.
//
// boost::lexical_cast parses through a stream and costs some hundred
// nanoseconds a token. Plain decimal tokens are converted instead with
// std::from_chars, where the two provably agree:
//   - the token is [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
//     and nothing else, a form that the stream takes whole: std::from_chars,
//     given it without the plus sign and starting (after a minus sign) with
//     a digit or a point, reads this form alone and takes the whole token
//     only when it is all of it;
//   - the C++ global locale is the classic one, so the stream knows no other
//     decimal point, no digit grouping and no other number facet;
//   - the rounding mode is to nearest, the only one std::from_chars knows;
//   - std::from_chars takes the whole token and finds its value in range
//     (it reports overflow, and underflow to zero, as out of range): both
//     round correctly to nearest, so they give the same float.
// Tokens out of range, inf, infinity and nan in any case, and anything else
// go to boost::lexical_cast itself, which then decides.
class PLYRM_AsciiFloatConversion
{
public:
    // Takes note of the global locale and of the rounding mode: a reader
    // makes its conversion when the read begins, so those in force then
    // hold for the whole read.
    PLYRM_AsciiFloatConversion();

    // The token's value; throws boost::bad_lexical_cast when it does not
    // convert (an empty token included).
    float Convert (const char* theToken, std::size_t theSize) const;

private:
    // The classic locale and rounding to nearest: std::from_chars may be
    // taken.
    bool myMayConvertDirectly;
};

} // namespace internal
} // namespace morvi
