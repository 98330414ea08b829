// One file of a run, from the read to its report: the file is read through
// a reader of its own, and the report is made from the outcome and handed
// on; the model and the reader's records are released after that, so that
// the report goes out while they are, and a program that ends after its
// last report need not wait for them.
#pragma once

#include "tools/read/ReadMonitor.hpp"
#include "tools/report/FileReport.hpp"
#include "tools/run/Options.hpp"

#include "host/Base_ConverterExportedFactory.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace morviply {

class FileJob
{
public:
    // Takes the report of the file; must not throw.
    using Deliver = std::function<void (FileReport theReport)>;

    // Never throws: an error that keeps the report from being made is the
    // report's Failure. May run on any thread, beside other jobs on the
    // same factory. `thePosition` is the file's in the whole list, given
    // with a list or a shard.
    static void Run (morvi::Base_ConverterExportedFactory& theFactory, const Options& theOptions,
                     const std::string& theFile, std::optional<std::size_t> thePosition,
                     const ReadMonitor::Settings& theSettings, const Deliver& theDeliver);

    // The report of `theOutcome`, also of a read that Ctrl-C stopped. Throws
    // what making it raises (std::bad_alloc).
    static FileReport Report (const ReadOutcome& theOutcome, const Options& theOptions,
                              std::optional<std::size_t> thePosition);
};

} // namespace morviply
