#pragma once

#include "host/Base_ReaderParametersImpl.hpp"

namespace morvi {
namespace internal {

// The implementation object of PLY reader parameters. It adds no setting to
// the host's; its dynamic type is what marks parameters as the PLY reader's.
class PLY_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    PLY_ReaderParametersImpl() = default;
    ~PLY_ReaderParametersImpl() override;
};

} // namespace internal
} // namespace morvi
