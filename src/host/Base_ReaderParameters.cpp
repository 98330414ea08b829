#include "host/Base_ReaderParameters.hpp"

#include "host/Base_Allocator.hpp"

namespace morvi {

namespace {

// Implementation objects come from `new` of a Base_HandledObject, whose
// virtual Delete gives them back to the host allocator.
void DeleteImpl (internal::Base_ReaderParametersImpl* theImpl)
{
    theImpl->Delete();
}

std::shared_ptr<internal::Base_ReaderParametersImpl> Share (internal::Base_ReaderParametersImpl* theImpl)
{
    if (!theImpl) {
        return nullptr;
    }
    // Should the ownership record not be allocated, shared_ptr deletes the
    // object before the error leaves, so nothing leaks.
    return std::shared_ptr<internal::Base_ReaderParametersImpl> (
        theImpl, &DeleteImpl, Base_Allocator<internal::Base_ReaderParametersImpl>());
}

} // namespace

Base_ReaderParameters::Base_ReaderParameters()
    : myImpl (Share (new internal::Base_ReaderParametersImpl()))
{}

Base_ReaderParameters::Base_ReaderParameters (internal::Base_ReaderParametersImpl* theImpl)
    : myImpl (Share (theImpl))
{}

Base_ReaderParameters::Base_ReaderParameters (const Base_ReaderParameters& theOther) = default;
Base_ReaderParameters& Base_ReaderParameters::operator= (const Base_ReaderParameters& theOther) = default;
Base_ReaderParameters::~Base_ReaderParameters() = default;

internal::Base_ReaderParametersImpl* Base_ReaderParameters::Impl() const
{
    return myImpl.get();
}

long Base_ReaderParameters::UseCount() const
{
    return myImpl.use_count();
}

bool Base_ReaderParameters::DelayedConversion() const
{
    return myImpl ? myImpl->DelayedConversion() : internal::Base_ReaderParametersImpl().DelayedConversion();
}

void Base_ReaderParameters::SetDelayedConversion (bool theValue)
{
    if (myImpl) {
        myImpl->SetDelayedConversion (theValue);
    }
}

} // namespace morvi
