/*
 * Defines the virtual destructor of the writer settings out of line.
 */
#include "host/Base_WriterParameters.hpp"

namespace morvi {

Base_WriterParameters::~Base_WriterParameters() = default;

} // namespace morvi
