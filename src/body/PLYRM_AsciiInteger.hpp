#pragma once

#include "body/PLYRM_AsciiIntegerConversion.hpp"
#include "body/PLYRM_AsciiToken.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// The one way every ASCII integer reader reads: digits only (a sign ends the
// token, so a negative value cannot be read), converted as
// PLYRM_AsciiIntegerConversion converts them, refusing an empty token and any
// value above 2147483647 with boost::bad_lexical_cast. The source has moved
// on before the conversion, also when it fails.
struct PLYRM_AsciiInteger
{
    static int32_t Read (PLYRM_ByteSource& theSource)
    {
        const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
        return PLYRM_AsciiIntegerConversion::Convert (aToken.Begin, aToken.Size);
    }
};

} // namespace internal
} // namespace morvi
