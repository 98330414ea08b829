/*
 * Derives from one import's results what the reports and the program need: an exit status, the
 * words of an error and an estimate of where a stopped read stood. The estimate maps the
 * percentage onto the records that the header declares, then those records onto the bytes after
 * the header.
 */
#include "tools/read/ReadOutcome.hpp"

#include "tools/read/ExitStatus.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace morviply {

namespace {

// How the plug-in's read spreads its progress: the header and the drivers
// take the first points, the body the rest, evenly over its records.
constexpr double theBodyStart = 7.0;
constexpr double theBodyShare = 93.0;

} // namespace

ReadOutcome::Stop ReadOutcome::Stop::At (double thePercent, Phase theWhere, const std::optional<FileHeader>& theHeader,
                                         std::uintmax_t theBytes)
{
    Stop aStop;
    aStop.Where = theWhere;
    std::uint64_t aBodyOffset = 0;
    if (theHeader && theHeader->Model) {
        for (const auto& aSection : theHeader->Model->Sections) {
            // A negative count adds nothing, where the cast alone would make it a huge unsigned
            // number.
            aStop.RecordCount += static_cast<std::uint64_t> (std::max (aSection->Count, 0));
        }
        // Kept within the file's size, so that the unsigned subtraction below cannot wrap round.
        aBodyOffset = std::min<std::uintmax_t> (theHeader->BodyOffset, theBytes);
    }
    if (theWhere == Phase::Converting) {
        aStop.Records = aStop.RecordCount;
        aStop.Bytes = theBytes;
        return aStop;
    }
    // Also keeps a record count of zero from the division below.
    if (thePercent < theBodyStart || aStop.RecordCount == 0) {
        return aStop;
    }
    aStop.Where = Phase::Reading;
    const double aFraction = std::min ((thePercent - theBodyStart) / theBodyShare, 1.0);
    // With 200 records at 53.5 %, the fraction is 46.5 / 93 = 0.5, so 100 records; a body from
    // byte 1000 of 5000 then gives 1000 + 0.5 * 4000 = 3000 bytes.
    aStop.Records = static_cast<std::uint64_t> (std::llround (aFraction * static_cast<double> (aStop.RecordCount)));
    aStop.Bytes = aBodyOffset
                  + static_cast<std::uintmax_t> (static_cast<double> (aStop.Records)
                                                 / static_cast<double> (aStop.RecordCount)
                                                 * static_cast<double> (theBytes - aBodyOffset));
    return aStop;
}

int ReadOutcome::ExitStatus() const
{
    if (!Recognized) {
        return morviply::ExitStatus::NotRecognized;
    }
    // Tested before Read, which may be true when only the conversion raised.
    if (Error) {
        return morviply::ExitStatus::Error;
    }
    return Read.value_or (false) ? morviply::ExitStatus::Read : morviply::ExitStatus::NotRead;
}

std::string ReadOutcome::ErrorMessage() const
{
    if (!Error) {
        return std::string();
    }
    if (Error->Place.Kind != morvi::PLY_ErrorKind::OutOfMemory) {
        return Error->Message;
    }
    if (ErrorStep == Step::Conversion) {
        return "not enough memory to convert the model into the host's triangle set; the file itself was read";
    }
    return "not enough memory to read the file (" + std::to_string (Bytes) + " bytes)";
}

const char* ReadOutcome::ErrorKindWord() const
{
    return morvi::PLY_ErrorKindWord (Error ? Error->Place.Kind : morvi::PLY_ErrorKind::Unknown);
}

const char* ReadOutcome::ErrorStepName() const
{
    return ErrorStep == Step::Conversion ? "conversion" : "read";
}

} // namespace morviply
