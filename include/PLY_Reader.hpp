// The PLY reader. ReadFile collects every record of a PLY file (ASCII or
// binary in either byte order); Transfer adds them to a model as one part
// with an empty name whose poly representation holds one indexed triangle
// set.
#pragma once

#include "MorviPLY_Export.hpp"
#include "PLY_ReaderParameters.hpp"

#include "host/Base_Reader.hpp"

namespace morvi {

class PLY_Reader : public Base_Reader
{
public:
    MORVIPLY_EXPORT PLY_Reader();

    MORVIPLY_EXPORT PLY_ReaderParameters& Parameters();
    MORVIPLY_EXPORT const PLY_ReaderParameters& Parameters() const;

    // The reader shares the given parameters' implementation object
    // afterwards: later changes through either handle are seen by both.
    void SetParameters (const PLY_ReaderParameters& theParameters) { Parameters() = theParameters; }
};

} // namespace morvi
