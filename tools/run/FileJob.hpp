// One file of a run, from the read to its report: the file is read through
// a reader of its own, and the report is made from the outcome, whose model
// is released before the report is handed back.
#pragma once

#include "tools/read/ReadMonitor.hpp"
#include "tools/report/FileReport.hpp"
#include "tools/run/Options.hpp"

#include "host/Base_ConverterExportedFactory.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace morviply {

class FileJob
{
public:
    // Never throws: an error that keeps the report from being made is the
    // report's Failure. May run on any thread, beside other jobs on the
    // same factory. `thePosition` is the file's in the whole list, given
    // with a list or a shard.
    static FileReport Run (morvi::Base_ConverterExportedFactory& theFactory, const Options& theOptions,
                           const std::string& theFile, std::optional<std::size_t> thePosition,
                           const ReadMonitor::Settings& theSettings);
};

} // namespace morviply
