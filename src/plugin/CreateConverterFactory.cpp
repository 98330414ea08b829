// The plug-in's entry point, which the host looks up by its plain name.

#include "MorviPLY_Export.hpp"
#include "plugin/PLYExport_ConverterExportedFactory.hpp"

#include "host/Base_ConverterExportedFactory.hpp"

#include <new>

extern "C" MORVIPLY_EXPORT morvi::Base_ConverterExportedFactory* CreateConverterFactory()
{
    // No exception may cross into a host that called a C function. Should
    // the parameters not be made, the new-expression gives the factory's
    // block back before the error arrives here.
    try {
        return new morvi::internal::PLYExport_ConverterExportedFactory();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
