#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"

namespace morvi {
namespace internal {

// An ASCII value of a UChar property, under any of its keywords, read as
// every ASCII integer is (PLYRM_AsciiInteger) and not checked against the
// type's range.
class PLYRM_AsciiReaderUChar : public PLYRM_BaseIntegerReader
{
public:
    int32_t Read (PLYRM_ByteSource& theSource) const override;
};

} // namespace internal
} // namespace morvi
