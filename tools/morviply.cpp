// morviply: reads PLY files through the MorviPLY plug-in, loaded at run time
// exactly as a host application loads it, and reports the model each file
// gives.
//
// Exit status: 0 every file was read; 1 a read answered false (the file did
// not open, or the read was cancelled); 2 a usage error, or a plug-in that
// does not load; 3 a read raised an error; 4 a file was not recognised. With
// several files, the highest status met.

#include "tools/ConsoleOutput.hpp"
#include "tools/FileImport.hpp"
#include "tools/Interrupt.hpp"
#include "tools/JsonReport.hpp"
#include "tools/ModelSummary.hpp"
#include "tools/Options.hpp"
#include "tools/PluginLibrary.hpp"
#include "tools/TextReport.hpp"
#include "tools/WideCommandLine.hpp"

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

using namespace morviply;

namespace {

int ReadFiles (const Options& theOptions, morvi::Base_ConverterExportedFactory& theFactory)
{
    const ReadMonitor::Settings aSettings {theOptions.CancelAt,
                                           theOptions.Progress.value_or (ProgressBar::IsTerminal())};
    int aStatus = 0;
    for (const std::string& aFile : theOptions.Files) {
        const ReadOutcome anOutcome = FileImport::Run (theFactory, aFile, aSettings);
        const ModelSummary aSummary (anOutcome.Model);
        if (theOptions.Json) {
            // File names need not be valid UTF-8; JSON text must be.
            std::cout << JsonReport::Make (anOutcome, aSummary, theOptions.Dump)
                             .dump (-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                      << std::endl;
        } else {
            TextReport::Write (std::cout, std::cerr, anOutcome, aSummary, theOptions.Dump);
        }
        aStatus = std::max (aStatus, anOutcome.ExitStatus());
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
        return 2;
    }

    try {
        return ReadFiles (anOptions, *aFactory);
    } catch (const std::exception& anError) {
        std::cerr << "morviply: " << anError.what() << std::endl;
        return 3;
    }
}
