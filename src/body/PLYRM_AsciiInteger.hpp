#pragma once

#include "body/PLYRM_AsciiIntegerConversion.hpp"
#include "body/PLYRM_AsciiToken.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// The one way every ASCII integer reader reads: digits only (a sign ends the
// token, so a negative value cannot be read), converted as
// boost::lexical_cast<int> converts them, refusing an empty token and any
// value above 2147483647 with boost::bad_lexical_cast. The source has moved
// on before the conversion, also when it fails.
struct PLYRM_AsciiInteger
{
    static int32_t Read (PLYRM_ByteSource& theSource, const PLYRM_AsciiIntegerConversion& theConversion)
    {
        const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
        return theConversion.Convert (aToken.Begin, aToken.Size);
    }
};

} // namespace internal
} // namespace morvi
