/*
 * Declares the command line to CLI11, which writes the parsed values straight into the caller's
 * Options, and turns the result into an exit status. An empty result means that the program should
 * go on; a number means that it should end with that status.
 */
#include "tools/Options.hpp"

#include <CLI/CLI.hpp>

namespace morviply {

std::optional<int> Options::Parse (int theArgc, char** theArgv, Options& theOptions)
{
    CLI::App anApp ("Reads PLY files through the MorviPLY plug-in, as a host application "
                    "does, and reports the model that each file gives.",
                    "morviply");
    // Absolute Windows paths start with a slash too: they are files, not options.
    anApp.allow_windows_style_options (false);
    anApp.add_flag ("--json", theOptions.Json, "One JSON object per file, one per line");
    anApp.add_flag ("--dump", theOptions.Dump,
                    "Also list the points, polygons, colours and colour indices");
    // Two local flags, because Progress has three states: on, off and not given.
    bool aProgress = false;
    bool aNoProgress = false;
    CLI::Option* aProgressFlag = anApp.add_flag (
        "--progress", aProgress, "Show a progress bar on standard error (default: when it is a terminal)");
    CLI::Option* aNoProgressFlag = anApp.add_flag ("--no-progress", aNoProgress, "Show no progress bar");
    // Giving both flags is a usage error, so below at most one of them is true.
    aProgressFlag->excludes (aNoProgressFlag);
    anApp.add_option ("--cancel-at", theOptions.CancelAt,
                      "Cancel each read when its progress reaches P percent (0: before it starts)")
        ->type_name ("P")
        ->check (CLI::Range (0.0, 100.0));
    anApp.add_option ("--plugin", theOptions.Plugin,
                      "The plug-in library (default: the one beside this program)")
        ->type_name ("PATH");
    anApp.add_option ("FILE", theOptions.Files, "PLY files to read")->required();

    try {
        // exit() prints the help or the error message; it returns 0 for a help request, which is
        // no usage error.
        anApp.parse (theArgc, theArgv);
    } catch (const CLI::ParseError& anError) {
        // CLI11's own statuses are 100 and above; ours for every usage error is 2.
        return anApp.exit (anError) == 0 ? 0 : 2;
    }
    // With neither flag Progress keeps the value it came with, and the default is left to the
    // caller.
    if (aProgress || aNoProgress) {
        theOptions.Progress = aProgress;
    }
    return std::nullopt;
}

} // namespace morviply
