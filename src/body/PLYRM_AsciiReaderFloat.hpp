#pragma once

#include "body/PLYRM_BaseFloatReader.hpp"
#include "text/PLYRM_AsciiFloatConversion.hpp"

namespace morvi {
namespace internal {

// An ASCII value of a property of any recognised type, read as a float: the
// token up to the next separator, converted whole as
// boost::lexical_cast<float> converts it (boost::bad_lexical_cast when it
// does not convert, an empty token included).
class PLYRM_AsciiReaderFloat : public PLYRM_BaseFloatReader
{
public:
    float Read (PLYRM_ByteSource& theSource) const override;

private:
    PLYRM_AsciiFloatConversion myConversion;
};

} // namespace internal
} // namespace morvi
