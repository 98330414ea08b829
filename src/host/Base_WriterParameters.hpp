#pragma once

#include "host/MorviCore_Export.hpp"

namespace morvi {

// Settings of a writer.
class MORVICORE_EXPORT Base_WriterParameters
{
public:
    virtual ~Base_WriterParameters();
};

} // namespace morvi
