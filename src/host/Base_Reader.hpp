#pragma once

#include "host/Base_Allocator.hpp"
#include "host/Base_NoCopy.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/Base_Reader_Private.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_Model.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstdint>

namespace morvi {

// The public face of a format's reader; it owns the implementation object
// given to its constructor.
class MORVICORE_EXPORT Base_Reader : public Base_NoCopy
{
public:
    virtual ~Base_Reader();

    // Reads a file; false for an empty path, a file that does not open or a
    // cancelled read. Errors met while reading pass to the caller.
    bool ReadFile (const Base_UTF16String& thePath);

    // Adds what the last read collected to a model.
    bool Transfer (ModelData_Model& theModel);

    // The status reads report to and are cancelled through.
    Base_ProgressStatus& ProgressStatus();
    void SetProgressStatus (const Base_ProgressStatus& theStatus);

    float ReadShareOfProgress() const;
    Base_List<int32_t> ProducedDataKinds() const;

protected:
    explicit Base_Reader (internal::Base_Reader_Private* theImpl);

    internal::Base_Reader_Private* Impl() const;

private:
    internal::Base_Reader_Private* myImpl;
};

} // namespace morvi
