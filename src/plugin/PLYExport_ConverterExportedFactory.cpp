#include "plugin/PLYExport_ConverterExportedFactory.hpp"

namespace morvi {
namespace internal {

// Out of line, so that the factory's virtual table is made in this one place.
PLYExport_ConverterExportedFactory::~PLYExport_ConverterExportedFactory() = default;

} // namespace internal
} // namespace morvi
