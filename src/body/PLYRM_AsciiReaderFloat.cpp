#include "body/PLYRM_AsciiReaderFloat.hpp"

#include "body/PLYRM_AsciiToken.hpp"

#include <boost/lexical_cast.hpp>

namespace morvi {
namespace internal {

float PLYRM_AsciiReaderFloat::Read (PLYRM_ByteSource& theSource) const
{
    const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanText (theSource);
    return boost::lexical_cast<float> (aToken.Begin, aToken.Size);
}

} // namespace internal
} // namespace morvi
