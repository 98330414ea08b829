#pragma once

#include "host/Base_Allocator.hpp"
#include "host/Base_HandledObject.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/Base_StreamProviderFactory.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_Model.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstdint>
#include <istream>
#include <memory>

namespace morvi {
namespace internal {

// What a format's reader implements behind a Base_Reader.
class MORVICORE_EXPORT Base_Reader_Private : public Base_HandledObject
{
public:
    Base_Reader_Private() = default;
    ~Base_Reader_Private() override;

    // Reading through streams: a format that supports it overrides these;
    // the host's own forms answer false.
    virtual bool ReadFile (const std::shared_ptr<Base_StreamProviderFactory<std::istream>>& theProvider,
                           const Base_UTF16String& thePath);
    virtual bool ReadFile (std::istream& theStream);

    // Reads the file at a path; the host's own form answers false.
    virtual bool ReadFile (const Base_UTF16String& thePath);

    // Puts what was read into a model.
    virtual bool Transfer (ModelData_Model& theModel) = 0;

    // The share of a whole import, in percent, that ReadFile accounts for;
    // Transfer takes the rest.
    virtual float ReadShareOfProgress() const = 0;

    // Host catalogue codes of the kinds of data the reader produces.
    virtual Base_List<int32_t> ProducedDataKinds() const = 0;

    Base_ProgressStatus& ProgressStatus();
    const Base_ProgressStatus& ProgressStatus() const;
    void SetProgressStatus (const Base_ProgressStatus& theStatus);

private:
    Base_ProgressStatus myProgressStatus;
};

} // namespace internal
} // namespace morvi
