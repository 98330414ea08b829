// What reading one file through the plug-in gave.
#pragma once

#include "tools/CaughtError.hpp"

#include "host/ModelData_Model.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace morviply {

class ReadOutcome
{
public:
    // The program's exit status for this file: 0 read, 1 ReadFile answered
    // false, 3 an error was raised, 4 not recognised.
    int ExitStatus() const;

    std::string File;                   // as given on the command line
    bool Recognized = false;            // CanReadFile's answer; not read without it

    std::optional<bool> Read;           // ReadFile's answer; nothing when it raised
    bool Canceled = false;              // the read's progress status was cancelled
    std::optional<CaughtError> Error;   // the first error that ReadFile or Transfer raised

    // What the reader transferred, also after a failed or cancelled read.
    morvi::ModelData_Model Model;

    double Seconds = 0.0;               // the time ReadFile took
    std::uintmax_t Bytes = 0;           // the size of the file
};

} // namespace morviply
