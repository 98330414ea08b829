#pragma once

#include "host/MorviCore_Export.hpp"

namespace morvi {

// The public face of a format's writer. The host's base defines no
// operations of its own here; readers-only plug-ins never make one.
class MORVICORE_EXPORT Base_Writer
{
public:
    virtual ~Base_Writer();
};

} // namespace morvi
