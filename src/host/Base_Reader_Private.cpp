#include "host/Base_Reader_Private.hpp"

namespace morvi {
namespace internal {

Base_Reader_Private::~Base_Reader_Private() = default;

bool Base_Reader_Private::ReadFile (const std::shared_ptr<Base_StreamProviderFactory<std::istream>>&,
                                    const Base_UTF16String&)
{
    return false;
}

bool Base_Reader_Private::ReadFile (std::istream&)
{
    return false;
}

bool Base_Reader_Private::ReadFile (const Base_UTF16String&)
{
    return false;
}

Base_ProgressStatus& Base_Reader_Private::ProgressStatus()
{
    return myProgressStatus;
}

const Base_ProgressStatus& Base_Reader_Private::ProgressStatus() const
{
    return myProgressStatus;
}

void Base_Reader_Private::SetProgressStatus (const Base_ProgressStatus& theStatus)
{
    myProgressStatus = theStatus;
}

} // namespace internal
} // namespace morvi
