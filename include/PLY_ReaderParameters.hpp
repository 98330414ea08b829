// Settings of the PLY reader. The reader has no settings of its own: a
// parameters object carries the host's base settings, and its
// implementation's type marks it as PLY parameters.
#pragma once

#include "MorviPLY_Export.hpp"

#include "host/Base_ReaderParameters.hpp"

namespace morvi {

class PLY_ReaderParameters : public Base_ReaderParameters
{
public:
    // A handle on a new implementation object with the host's defaults.
    MORVIPLY_EXPORT PLY_ReaderParameters();
};

} // namespace morvi
