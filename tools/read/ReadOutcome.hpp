// What reading one file through the plug-in gave.
#pragma once

#include "tools/read/CaughtError.hpp"
#include "tools/read/FileHeader.hpp"
#include "tools/read/OpenFailure.hpp"

#include "host/Base_Reader.hpp"
#include "host/ModelData_Model.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morviply {

class ReadOutcome
{
public:
    // The step of an import in which an error came.
    enum class Step
    {
        Read,        // ReadFile
        Conversion   // Transfer, after ReadFile
    };

    // How far a read had come when Ctrl-C stopped it. The program ends
    // without waiting for such a read, and its model is not converted.
    struct Stop
    {
        enum class Phase
        {
            Opening,     // the file is being opened, or its header read
            Reading,     // the body's records are being read
            Converting   // the read is over: the conversion of its model
        };

        Phase Where = Phase::Opening;
        std::uint64_t Records = 0;         // read so far, as the read's progress tells
        std::uint64_t RecordCount = 0;     // declared by the header
        std::uintmax_t Bytes = 0;          // the bytes those records stand for

        // Where a read stands at `thePercent` of its progress, for a file
        // of `theBytes` bytes with `theHeader`.
        static Stop At (double thePercent, Phase theWhere, const std::optional<FileHeader>& theHeader,
                        std::uintmax_t theBytes);
    };

    // The program's exit status for this file: Read, NotRead (ReadFile
    // answered false), Error (an error was raised) or NotRecognized.
    int ExitStatus() const;

    // The error's message as the reports give it: the error's own, but in
    // words for a lack of memory, whose message names only a type.
    std::string ErrorMessage() const;

    // The words of the error's kind (PLY_ErrorKindWord).
    const char* ErrorKindWord() const;

    // "read" or "conversion".
    const char* ErrorStepName() const;

    std::string File;                   // as given on the command line
    bool Recognized = false;            // CanReadFile's answer; not read without it

    std::optional<bool> Read;           // ReadFile's answer; nothing when it raised
    bool Canceled = false;              // the read's progress status was cancelled

    // The first error that ReadFile or Transfer raised, and its step.
    std::optional<CaughtError> Error;
    Step ErrorStep = Step::Read;

    // Why ReadFile answered false, when it was not cancelled.
    std::optional<OpenFailure> NotOpened;

    // The header as the plug-in parses it; nothing for a file that was not
    // recognised or is no regular file.
    std::optional<FileHeader> Header;

    // Where the header reads otherwise than it looks (see HeaderWarnings),
    // and where names and slots disagree (see NameWarnings).
    std::vector<std::string> Warnings;

    // Set for a read that Ctrl-C stopped: nothing was transferred.
    std::optional<Stop> Stopped;

    // What the reader transferred, also after a failed or cancelled read.
    morvi::ModelData_Model Model;

    // The reader, which holds the records read until the outcome goes: the
    // report is made and handed on before they are released.
    std::shared_ptr<morvi::Base_Reader> Reader;

    double ReadSeconds = 0.0;           // the time ReadFile took
    double ConversionSeconds = 0.0;     // the time Transfer took
    std::uintmax_t Bytes = 0;           // the size of the file
};

} // namespace morviply
