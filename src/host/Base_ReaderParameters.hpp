#pragma once

#include "host/Base_ReaderParametersImpl.hpp"
#include "host/MorviCore_Export.hpp"

#include <memory>

namespace morvi {

// A shared handle on reader settings: copying or assigning a handle shares
// its implementation object, it does not duplicate it.
class MORVICORE_EXPORT Base_ReaderParameters
{
public:
    // A handle on the host's plain settings.
    Base_ReaderParameters();

    // Takes `theImpl`, made with `new`, into shared ownership; a null pointer
    // gives a handle that holds nothing.
    explicit Base_ReaderParameters (internal::Base_ReaderParametersImpl* theImpl);

    Base_ReaderParameters (const Base_ReaderParameters& theOther);
    Base_ReaderParameters& operator= (const Base_ReaderParameters& theOther);
    virtual ~Base_ReaderParameters();

    // A handle that holds nothing answers the defaults and ignores changes.
    bool DelayedConversion() const;
    void SetDelayedConversion (bool theValue);

    // The implementation object, or null.
    internal::Base_ReaderParametersImpl* Impl() const;

    // Number of handles sharing the implementation object (0 for none).
    long UseCount() const;

private:
    std::shared_ptr<internal::Base_ReaderParametersImpl> myImpl;
};

} // namespace morvi
