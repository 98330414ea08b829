/*
 * Derives the exit status and the wording of an error from what was noted during the read.
 */
#include "tools/ReadOutcome.hpp"

#include "tools/ExitStatus.hpp"

#include <string>

namespace morviply {

int ReadOutcome::ExitStatus() const
{
    // The order matters: a file that was not recognised was never read, and an error outweighs
    // ReadFile's answer.
    if (!Recognized) {
        return morviply::ExitStatus::NotRecognized;
    }
    if (Error) {
        return morviply::ExitStatus::Error;
    }
    // An absent answer counts as false.
    return Read.value_or (false) ? morviply::ExitStatus::Read : morviply::ExitStatus::NotRead;
}

std::string ReadOutcome::ErrorMessage() const
{
    if (!Error) {
        return std::string();
    }
    if (Error->Class == CaughtError::Category::OutOfRange) {
        // The parser's own words name only the view operation that failed.
        return "an element line runs on past the end of its section, into the next \"element\" or "
               "\"end_header\"";
    }
    // The exception's own text serves for the other classes; memory exhaustion gets a message that
    // says which step ran out.
    if (Error->Class != CaughtError::Category::OutOfMemory) {
        return Error->Message;
    }
    if (ErrorStep == Step::Conversion) {
        return "not enough memory to convert the model into the host's triangle set; the file itself was read";
    }
    return "not enough memory to read the file (" + std::to_string (Bytes) + " bytes)";
}

const char* ReadOutcome::ErrorStepName() const
{
    return ErrorStep == Step::Conversion ? "conversion" : "read";
}

} // namespace morviply
