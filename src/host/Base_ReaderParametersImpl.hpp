#pragma once

#include "host/Base_HandledObject.hpp"
#include "host/MorviCore_Export.hpp"

namespace morvi {
namespace internal {

// The settings every reader has, whatever its format. A format adds its own
// by deriving from this class; its dynamic type tells which format the
// parameters belong to.
class MORVICORE_EXPORT Base_ReaderParametersImpl : public Base_HandledObject
{
public:
    Base_ReaderParametersImpl() = default;
    ~Base_ReaderParametersImpl() override;

    // Whether the host converts what a reader read only when the model is
    // first used, rather than in Transfer. Off by default.
    bool DelayedConversion() const { return myDelayedConversion; }
    void SetDelayedConversion (bool theValue) { myDelayedConversion = theValue; }

private:
    bool myDelayedConversion = false;
};

} // namespace internal
} // namespace morvi
