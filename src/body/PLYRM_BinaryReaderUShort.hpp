#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"

namespace morvi {
namespace internal {

// A binary "ushort" value: two bytes, 0 … 65535.
class PLYRM_BinaryReaderUShort : public PLYRM_BaseIntegerReader
{
public:
    explicit PLYRM_BinaryReaderUShort (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    int32_t Read (PLYRM_ByteSource& theSource) const override;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    bool myIsBigEndian;
};

} // namespace internal
} // namespace morvi
