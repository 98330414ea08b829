// morviply: reads PLY files through the MorviPLY plug-in, loaded at run time
// exactly as a host application loads it, and reports the model each file
// gives. The exit statuses are listed in ExitStatus.hpp.

#include "tools/ConsoleOutput.hpp"
#include "tools/ExitStatus.hpp"
#include "tools/FileImport.hpp"
#include "tools/HeaderUse.hpp"
#include "tools/Interrupt.hpp"
#include "tools/JsonReport.hpp"
#include "tools/ModelPicture.hpp"
#include "tools/ModelSummary.hpp"
#include "tools/Options.hpp"
#include "tools/PluginLibrary.hpp"
#include "tools/RunTotals.hpp"
#include "tools/TextReport.hpp"
#include "tools/WideCommandLine.hpp"

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

using namespace morviply;

namespace {

// The header's listing, with the refusal that the read met (a read error
// pointing at a line of the header) placed where it belongs.
std::optional<HeaderUse> ListHeader (const ReadOutcome& theOutcome)
{
    if (!theOutcome.Header || !theOutcome.Header->Model) {
        return std::nullopt;
    }
    std::optional<HeaderUse::Refusal> aRefusal;
    if (theOutcome.Error && theOutcome.Error->IsRefusal() && theOutcome.ErrorStep == ReadOutcome::Step::Read) {
        aRefusal = HeaderUse::Refusal {*theOutcome.Error->Place.Offset, theOutcome.Error->Message};
    }
    return HeaderUse::Make (*theOutcome.Header->Model, aRefusal);
}

int ReadFiles (const Options& theOptions, morvi::Base_ConverterExportedFactory& theFactory)
{
    const ReadMonitor::Settings aSettings {theOptions.CancelAt,
                                           theOptions.Progress.value_or (ProgressBar::IsTerminal()),
                                           theOptions.FailAllocationsIn};
    int aStatus = ExitStatus::Read;
    RunTotals aTotals;
    for (const std::string& aFile : theOptions.Files) {
        // Ctrl-C between two files: the next one is not started.
        if (Interrupt::Requested()) {
            aStatus = ExitStatus::Interrupted;
            break;
        }
        const ReadOutcome anOutcome = FileImport::Run (theFactory, aFile, aSettings);
        const ModelSummary aSummary (anOutcome.Model);
        const std::optional<HeaderUse> aHeader = theOptions.Header ? ListHeader (anOutcome) : std::nullopt;
        if (theOptions.Json) {
            // File names need not be valid UTF-8; JSON text must be.
            std::cout << JsonReport::Make (anOutcome, aSummary, theOptions.Header, aHeader, theOptions.Dump)
                             .dump (-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                      << std::endl;
        } else {
            TextReport::Write (std::cout, std::cerr, anOutcome, aSummary, aHeader, theOptions.Dump);
        }
        aStatus = std::max (aStatus, anOutcome.ExitStatus());
#if defined(MORVIPLY_PICTURES)
        if (!theOptions.Png.empty()) {
            try {
                ModelPicture::WritePng (anOutcome.Model, theOptions.Size, theOptions.Png);
            } catch (const std::exception& anError) {
                std::cerr << "morviply: " << anError.what() << std::endl;
                aStatus = std::max (aStatus, ExitStatus::Usage);
            }
        }
#endif
        aTotals.Add (anOutcome, aSummary);
        // The file being read when Ctrl-C came is reported as cancelled; the
        // rest are not read.
        if (Interrupt::Requested()) {
            aStatus = ExitStatus::Interrupted;
            break;
        }
    }
    if (!theOptions.Json && theOptions.Files.size() > 1) {
        std::cout << aTotals.Line (theOptions.Files.size()) << std::endl;
    }
    return aStatus;
}

} // namespace

int main (int theArgc, char** theArgv)
{
#if defined(_WIN32)
    // UTF-8 arguments made from the UTF-16 command line; UTF-8 output shown
    // on a console as what it says.
    const ConsoleOutput aConsole;
    WideCommandLine aCommandLine;
    theArgc = aCommandLine.Count();
    theArgv = aCommandLine.Arguments();
#endif
    Options anOptions;
    if (const std::optional<int> anExit = Options::Parse (theArgc, theArgv, anOptions)) {
        return *anExit;
    }
    Interrupt::Install();

    // The factory is the plug-in's: declared after the library, it goes first.
    std::optional<PluginLibrary> aLibrary;
    std::unique_ptr<morvi::Base_ConverterExportedFactory> aFactory;
    try {
        aLibrary.emplace (anOptions.Plugin.empty() ? PluginLibrary::BesideProgram() : anOptions.Plugin);
        aFactory = aLibrary->CreateFactory();
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Usage;
    }

    try {
        return ReadFiles (anOptions, *aFactory);
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return ExitStatus::Error;
    }
}
