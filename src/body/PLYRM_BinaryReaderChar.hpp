#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"

namespace morvi {
namespace internal {

// A binary "char" value: one byte, sign-extended. Byte order plays no part;
// the flag is kept for uniformity with the other binary readers.
class PLYRM_BinaryReaderChar : public PLYRM_BaseIntegerReader
{
public:
    explicit PLYRM_BinaryReaderChar (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    int32_t Read (PLYRM_ByteSource& theSource) const override;

    bool IsBigEndian() const { return myIsBigEndian; }

private:
    bool myIsBigEndian;
};

} // namespace internal
} // namespace morvi
