/*
 * Takes one file from recognition to a converted model and gathers what happened on the way in a
 * single ReadOutcome. The header is parsed and the size taken before the read, so that warnings
 * and progress do not depend on its success. Read and conversion are timed separately, and what
 * either throws is stored as a CaughtError. A file that is not recognised ends the run early, as
 * can a Ctrl-C.
 */
#include "tools/read/FileImport.hpp"

#include "tools/console/Interrupt.hpp"
#include "tools/read/HeaderWarnings.hpp"
#include "tools/read/NameWarnings.hpp"

#include "host/Morvi_Memory.hpp"

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace morviply {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince (Clock::time_point theStart)
{
    return std::chrono::duration<double> (Clock::now() - theStart).count();
}

// Makes the host allocator fail from now on while it lives, when the
// settings ask for it in `theStep`.
class AllocationFailure
{
public:
    AllocationFailure (const ReadMonitor::Settings& theSettings, ReadOutcome::Step theStep)
        : myIsOn (theSettings.FailAllocationsIn == theStep)
    {
        if (myIsOn) {
            morvi_fail_allocations (0, -1);
        }
    }

    ~AllocationFailure()
    {
        if (myIsOn) {
            morvi_fail_allocations (-1, 0);
        }
    }

    // A copy would end the failures when it is destroyed, while the original still lives.
    AllocationFailure (const AllocationFailure&) = delete;
    AllocationFailure& operator= (const AllocationFailure&) = delete;

private:
    bool myIsOn;
};

} // namespace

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

    anOutcome.Reader = theFactory.CreateReader();
    morvi::Base_Reader* aReader = anOutcome.Reader.get();
    if (!aReader) {
        throw std::runtime_error ("the plug-in made no reader");
    }
    const std::filesystem::path aFilePath (aPath.ToNativePath());
    std::error_code aStatusError;
    // The header is read through a stream of its own, which would use up the bytes of a pipe
    // before ReadFile saw them.
    if (std::filesystem::is_regular_file (aFilePath, aStatusError)) {
        anOutcome.Header = FileHeader::Read (aFilePath);
        if (anOutcome.Header && anOutcome.Header->Model) {
            anOutcome.Warnings = HeaderWarnings::Find (*anOutcome.Header);
            const std::vector<std::string> aNames = NameWarnings::Find (*anOutcome.Header->Model);
            anOutcome.Warnings.insert (anOutcome.Warnings.end(), aNames.begin(), aNames.end());
        }
    }
    std::error_code aSizeError;
    // Given an error code, file_size does not throw for a missing file but answers the largest
    // value, which the check below turns into 0.
    anOutcome.Bytes = std::filesystem::file_size (aFilePath, aSizeError);
    if (aSizeError) {
        anOutcome.Bytes = 0;
    }

    if (theSettings.Progress) {
        theSettings.Progress->Begin (aReader->ProgressStatus(), anOutcome);
    }
    ReadMonitor aMonitor (aReader->ProgressStatus(), theSettings, aFilePath.filename().u8string(), anOutcome.Bytes);
    const Clock::time_point aReadStart = Clock::now();
    try {
        // Declared inside the try, so that unwinding ends the failures before the handler runs and
        // CaughtError can allocate its strings.
        const AllocationFailure aFailure (theSettings, ReadOutcome::Step::Read);
        anOutcome.Read = aReader->ReadFile (aPath);
    } catch (...) {
        anOutcome.Error = CaughtError::Current();
    }
    anOutcome.ReadSeconds = SecondsSince (aReadStart);
    anOutcome.Canceled = aReader->ProgressStatus().WasCanceled();
    if (anOutcome.Read == false && !anOutcome.Canceled) {
        anOutcome.NotOpened = OpenFailure::Of (aFilePath);
    }

    // After Ctrl-C the program ends without this file's model: it says how
    // far the read came instead of converting what it read.
    if (Interrupt::Requested() && !anOutcome.Error && (anOutcome.Canceled || anOutcome.Read == true)) {
        // A cancelled ReadFile counts as stopped while opening; a read that returned true although
        // Ctrl-C was pressed counts as stopped while converting.
        anOutcome.Stopped = ReadOutcome::Stop::At (
            aMonitor.LastPercent(),
            anOutcome.Canceled ? ReadOutcome::Stop::Phase::Opening : ReadOutcome::Stop::Phase::Converting,
            anOutcome.Header, anOutcome.Bytes);
        return anOutcome;
    }
    aMonitor.ShowConversion();
    const Clock::time_point aConversionStart = Clock::now();
    try {
        const AllocationFailure aFailure (theSettings, ReadOutcome::Step::Conversion);
        aReader->Transfer (anOutcome.Model);
    } catch (...) {
        // The first error is kept: when the read has failed, a second one raised by Transfer is
        // dropped and ErrorStep stays untouched.
        if (!anOutcome.Error) {
            anOutcome.Error = CaughtError::Current();
            anOutcome.ErrorStep = ReadOutcome::Step::Conversion;
        }
    }
    anOutcome.ConversionSeconds = SecondsSince (aConversionStart);
    return anOutcome;
}

} // namespace morviply
