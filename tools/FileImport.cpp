/*
 * Takes one file through the plug-in: recognition, reading, then transfer of the model, with each
 * result noted in one ReadOutcome. Errors from reading and transfer are kept in the outcome, while
 * others leave Run as exceptions.
 */
#include "tools/FileImport.hpp"

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace morviply {

ReadOutcome FileImport::Run (morvi::Base_ConverterExportedFactory& theFactory, const std::string& theFile,
                             const ReadMonitor::Settings& theSettings)
{
    ReadOutcome anOutcome;
    anOutcome.File = theFile;
    const morvi::Base_UTF16String aPath = morvi::Base_UTF16String::FromNativePath (theFile.c_str());
    anOutcome.Recognized = theFactory.CanReadFile (aPath);
    if (!anOutcome.Recognized) {
        return anOutcome;
    }

    const std::shared_ptr<morvi::Base_Reader> aReader = theFactory.CreateReader();
    if (!aReader) {
        throw std::runtime_error ("the plug-in made no reader");
    }
    const std::filesystem::path aFilePath (aPath.ToNativePath());
    // The error_code overload does not throw; a size that can't be had becomes 0 and the read goes
    // on.
    std::error_code aSizeError;
    anOutcome.Bytes = std::filesystem::file_size (aFilePath, aSizeError);
    if (aSizeError) {
        anOutcome.Bytes = 0;
    }

    {
        // The monitor lives only in this block, so its bar is wiped before the transfer starts.
        const ReadMonitor aMonitor (aReader->ProgressStatus(), theSettings,
                                    aFilePath.filename().u8string(), anOutcome.Bytes);
        const auto aStart = std::chrono::steady_clock::now();
        try {
            anOutcome.Read = aReader->ReadFile (aPath);
        } catch (...) {
            // Read stays empty here, which tells a raised error from an answer of false.
            anOutcome.Error = CaughtError::Current();
        }
        anOutcome.Seconds =
            std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    }
    anOutcome.Canceled = aReader->ProgressStatus().WasCanceled();

    try {
        aReader->Transfer (anOutcome.Model);
    } catch (...) {
        // The read's error came first and is likely the cause, so a transfer error never replaces
        // it.
        if (!anOutcome.Error) {
            anOutcome.Error = CaughtError::Current();
        }
    }
    return anOutcome;
}

} // namespace morviply
