/*
 * Builds PLY parameters by handing the host's base a fresh implementation object.
 */
#include "PLY_ReaderParameters.hpp"

#include "reader/PLY_ReaderParametersImpl.hpp"

namespace morvi {

PLY_ReaderParameters::PLY_ReaderParameters()
    : Base_ReaderParameters (new internal::PLY_ReaderParametersImpl())
{}

} // namespace morvi
