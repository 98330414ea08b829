#include "host/Base_Writer.hpp"

namespace morvi {

Base_Writer::~Base_Writer() = default;

} // namespace morvi
