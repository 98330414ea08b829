#pragma once

#include "PLY_Reader.hpp"
#include "PLY_ReaderParameters.hpp"
#include "plugin/PLYBase_FileFormatRecognizer.hpp"
#include "reader/PLY_ReaderParametersImpl.hpp"

#include "host/Base_ReaderExportedFactory.hpp"

namespace morvi {
namespace internal {

// The factory through which the host finds and makes PLY readers.
class PLYExport_ConverterExportedFactory
    : public Base_ReaderExportedFactory<PLY_Reader, PLY_ReaderParameters, PLY_ReaderParametersImpl,
                                        PLYBase_FileFormatRecognizer>
{
public:
    PLYExport_ConverterExportedFactory() = default;
    ~PLYExport_ConverterExportedFactory() override;
};

} // namespace internal
} // namespace morvi
