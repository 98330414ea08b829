/*
 * Reads one file, makes its report and hands it to the caller's function. Run drives the steps:
 * the import gives an outcome, Report sums up its model and writes text or JSON into string
 * streams, and the finished report goes out in one call. Nothing is printed here, so the receiver
 * decides when the text appears.
 */
#include "tools/run/FileJob.hpp"

#include "tools/picture/ModelPicture.hpp"
#include "tools/read/FileImport.hpp"
#include "tools/report/HeaderUse.hpp"
#include "tools/report/JsonReport.hpp"
#include "tools/report/ModelSummary.hpp"
#include "tools/report/TextReport.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <sstream>

namespace morviply {

namespace {

// The header's listing, with the refusal that the read met (a read error
// pointing at a line of the header) placed where it belongs.
std::optional<HeaderUse> ListHeader (const ReadOutcome& theOutcome)
{
    if (!theOutcome.Header || !theOutcome.Header->Model) {
        return std::nullopt;
    }
    std::optional<HeaderUse::Refusal> aRefusal;
    // A refusal met in the conversion is not placed in the listing; only one from the read is.
    if (theOutcome.Error && theOutcome.Error->IsRefusal() && theOutcome.ErrorStep == ReadOutcome::Step::Read) {
        aRefusal = HeaderUse::Refusal {*theOutcome.Error->Place.Offset, theOutcome.Error->Message};
    }
    return HeaderUse::Make (*theOutcome.Header->Model, aRefusal);
}

} // namespace

FileReport FileJob::Report (const ReadOutcome& theOutcome, const Options& theOptions,
                            std::optional<std::size_t> thePosition)
{
    FileReport aReport;
    const ModelSummary aSummary (theOutcome.Model);
    // Empty both when no listing was asked for and when the header did not parse; the JSON report
    // gets the option as well, to tell the two apart.
    const std::optional<HeaderUse> aHeader = theOptions.Header ? ListHeader (theOutcome) : std::nullopt;
    std::ostringstream anOut;
    std::ostringstream anErrors;
    if (theOptions.Json) {
        // File names need not be valid UTF-8; JSON text must be.
        anOut << JsonReport (theOutcome, aSummary, theOptions.Header, aHeader, theOptions.Dump, thePosition)
                     .dump (-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
    } else {
        TextReport::Write (anOut, anErrors, theOutcome, aSummary, aHeader, theOptions.Dump);
    }
    aReport.Add (FileReport::Stream::Errors, anErrors.str());
    aReport.Add (FileReport::Stream::Out, anOut.str());
    aReport.Status = theOutcome.ExitStatus();
#if defined(MORVIPLY_PICTURES)
    if (!theOptions.Png.empty() && !theOutcome.Stopped) {
        try {
            ModelPicture::WritePng (theOutcome.Model, theOptions.Size, theOptions.Png);
        } catch (const std::exception& anError) {
            aReport.Add (FileReport::Stream::Errors, std::string ("morviply: ") + anError.what() + "\n");
            // The maximum can only raise the status, so a larger one from the read is kept, and
            // the report made above still goes out.
            aReport.Status = std::max (aReport.Status, ExitStatus::Usage);
        }
    }
#endif
    aReport.Totals.Add (theOutcome, aSummary);
    return aReport;
}

void FileJob::Run (morvi::Base_ConverterExportedFactory& theFactory, const Options& theOptions,
                   const std::string& theFile, std::optional<std::size_t> thePosition,
                   const ReadMonitor::Settings& theSettings, const Deliver& theDeliver)
{
    // Declared outside the try block so that the model outlives the delivery and is released when
    // Run returns.
    std::optional<ReadOutcome> anOutcome;
    FileReport aReport;
    try {
        anOutcome.emplace (FileImport::Run (theFactory, theFile, theSettings));
        aReport = Report (*anOutcome, theOptions, thePosition);
    } catch (...) {
        aReport = FileReport();
        aReport.Failure = std::current_exception();
    }
    // Reached on both paths, so each run delivers one report, either whole or with nothing but a
    // Failure.
    theDeliver (std::move (aReport));
}

} // namespace morviply
