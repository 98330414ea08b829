#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"

namespace morvi {
namespace internal {

// A binary "int" value: four bytes.
class PLYRM_BinaryReaderInt : public PLYRM_BaseIntegerReader
{
public:
    explicit PLYRM_BinaryReaderInt (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    int32_t Read (PLYRM_ByteSource& theSource) const override;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    bool myIsBigEndian;
};

} // namespace internal
} // namespace morvi
