// One file through the plug-in, as a host application takes it: the
// factory's CanReadFile, a new reader, ReadFile, then Transfer into a new
// model.
#pragma once

#include "tools/read/ReadMonitor.hpp"
#include "tools/read/ReadOutcome.hpp"

#include "host/Base_ConverterExportedFactory.hpp"

#include <string>

namespace morviply {

class FileImport
{
public:
    // Errors that ReadFile or Transfer raise end up in the outcome; Transfer
    // is called after a failed or cancelled read too, so that the records
    // read before are reported. Only a file that is not recognised is left
    // unread and untransferred. The header of a recognised regular file is
    // parsed first, for the warnings and the header listing.
    static ReadOutcome Run (morvi::Base_ConverterExportedFactory& theFactory, const std::string& theFile,
                            const ReadMonitor::Settings& theSettings);
};

} // namespace morviply
