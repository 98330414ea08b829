#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"

namespace morvi {
namespace internal {

// A binary "short" value: two bytes, sign-extended.
class PLYRM_BinaryReaderShort : public PLYRM_BaseIntegerReader
{
public:
    explicit PLYRM_BinaryReaderShort (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    int32_t Read (PLYRM_ByteSource& theSource) const override;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    bool myIsBigEndian;
};

} // namespace internal
} // namespace morvi
