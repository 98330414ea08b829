/*
 * Defines the virtual destructor through which recognizers can be destroyed by base pointer.
 */
#include "host/Base_FileFormatRecognizer.hpp"

namespace morvi {

Base_FileFormatRecognizer::~Base_FileFormatRecognizer() = default;

} // namespace morvi
