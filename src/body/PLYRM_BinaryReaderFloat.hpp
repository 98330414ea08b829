#pragma once

#include "body/PLYRM_BaseFloatReader.hpp"

namespace morvi {
namespace internal {

// A binary "float" value: four bytes of an IEEE 754 single-precision float.
class PLYRM_BinaryReaderFloat : public PLYRM_BaseFloatReader
{
public:
    explicit PLYRM_BinaryReaderFloat (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    float Read (PLYRM_ByteSource& theSource) const override;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    bool myIsBigEndian;
};

} // namespace internal
} // namespace morvi
