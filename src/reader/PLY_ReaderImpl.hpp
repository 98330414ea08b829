#pragma once

#include "MorviPLY_Export.hpp"
#include "PLY_ReaderParameters.hpp"
#include "schema/PLYSchema_IndexedTriangleSet.hpp"

#include "host/Base_Allocator.hpp"
#include "host/Base_Reader_Private.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_Model.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// What stands behind a PLY_Reader: the reader's parameters and the records
// collected by the last read.
class PLY_ReaderImpl : public Base_Reader_Private
{
public:
    PLY_ReaderImpl() = default;
    ~PLY_ReaderImpl() override;

    using Base_Reader_Private::ReadFile;

    // False when the file does not open (the records of an earlier read are
    // kept) or when the read is cancelled (the records read until then are
    // kept: none when the file was still being copied). Otherwise the
    // collected set is emptied and refilled from the file; errors met on the
    // way pass to the caller, and the records stored before them stay.
    MORVIPLY_EXPORT bool ReadFile (const Base_UTF16String& thePath) override;

    // Adds one part with an empty name to the model, holding what the set
    // holds as one triangle set. Changes nothing here; always true.
    MORVIPLY_EXPORT bool Transfer (ModelData_Model& theModel) override;

    float ReadShareOfProgress() const override;
    Base_List<int32_t> ProducedDataKinds() const override;

    PLY_ReaderParameters& Parameters() { return myParameters; }
    const PLY_ReaderParameters& Parameters() const { return myParameters; }

private:
    PLY_ReaderParameters myParameters;
    PLYSchema_IndexedTriangleSet mySet;
};

} // namespace internal
} // namespace morvi
