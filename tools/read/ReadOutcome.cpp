/*
 * Turns the stored results of one import into an exit status and into words for its error. The
 * tests run in order: an unrecognised file comes before an error, and an error before ReadFile's
 * answer.
 */
#include "tools/read/ReadOutcome.hpp"

#include "tools/read/ExitStatus.hpp"

#include <string>

namespace morviply {

int ReadOutcome::ExitStatus() const
{
    if (!Recognized) {
        return morviply::ExitStatus::NotRecognized;
    }
    if (Error) {
        return morviply::ExitStatus::Error;
    }
    // An empty Read counts as false, so it gives NotRead.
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
    // Without an error the kind is Unknown, so this may be asked of any outcome.
    return morvi::PLY_ErrorKindWord (Error ? Error->Place.Kind : morvi::PLY_ErrorKind::Unknown);
}

const char* ReadOutcome::ErrorStepName() const
{
    return ErrorStep == Step::Conversion ? "conversion" : "read";
}

} // namespace morviply
