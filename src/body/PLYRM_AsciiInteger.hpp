#pragma once

#include "body/PLYRM_AsciiToken.hpp"

#include <boost/lexical_cast.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// The one way every ASCII integer reader reads: digits only (a sign ends the
// token, so a negative value cannot be read), converted with
// boost::lexical_cast<int>, which refuses an empty token and any value above
// 2147483647 with boost::bad_lexical_cast. The source has moved on before
// the conversion, also when it fails.
struct PLYRM_AsciiInteger
{
    static int32_t Read (PLYRM_ByteSource& theSource)
    {
        const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
        return boost::lexical_cast<int> (aToken.Begin, aToken.Size);
    }
};

} // namespace internal
} // namespace morvi
