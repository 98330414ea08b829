#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"

namespace morvi {
namespace internal {

// A binary "uint" value: its 32 bits as a signed integer, so that no bit is
// lost (4294967295 comes out as -1).
class PLYRM_BinaryReaderUInt : public PLYRM_BaseIntegerReader
{
public:
    explicit PLYRM_BinaryReaderUInt (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    int32_t Read (PLYRM_ByteSource& theSource) const override;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    bool myIsBigEndian;
};

} // namespace internal
} // namespace morvi
