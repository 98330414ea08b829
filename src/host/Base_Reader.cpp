#include "host/Base_Reader.hpp"

#include <stdexcept>

namespace morvi {

Base_Reader::Base_Reader (internal::Base_Reader_Private* theImpl)
    : myImpl (theImpl)
{
    // A throw here means the destructor does not run for this object, so it and the other methods
    // can use myImpl without a null check.
    if (!myImpl) {
        throw std::invalid_argument ("Base_Reader: a reader needs an implementation object");
    }
}

Base_Reader::~Base_Reader()
{
    myImpl->Delete();
}

bool Base_Reader::ReadFile (const Base_UTF16String& thePath)
{
    if (thePath.IsEmpty()) {
        return false;
    }
    return myImpl->ReadFile (thePath);
}

bool Base_Reader::Transfer (ModelData_Model& theModel)
{
    return myImpl->Transfer (theModel);
}

Base_ProgressStatus& Base_Reader::ProgressStatus()
{
    return myImpl->ProgressStatus();
}

void Base_Reader::SetProgressStatus (const Base_ProgressStatus& theStatus)
{
    myImpl->SetProgressStatus (theStatus);
}

float Base_Reader::ReadShareOfProgress() const
{
    return myImpl->ReadShareOfProgress();
}

Base_List<int32_t> Base_Reader::ProducedDataKinds() const
{
    return myImpl->ProducedDataKinds();
}

internal::Base_Reader_Private* Base_Reader::Impl() const
{
    return myImpl;
}

} // namespace morvi
