/*
 * Turns the command line into Options, or into an exit status when the program should stop. Parse
 * declares the options to CLI11, lets it parse, and then checks what depends on several options at
 * once. Those checks throw CLI11's own errors, so they are printed and turned into a status by the
 * same handler as the parser's. Values that need translating, such as the failing step, the job
 * count and the progress choice, go through local variables and are stored only after every check
 * has passed.
 */
#include "tools/run/Options.hpp"

#include "tools/read/ExitStatus.hpp"
#include "tools/run/VersionText.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace morviply {

namespace {

// The exit statuses as the help text lists them, each meaning wrapped to a
// terminal's 80 columns beside its status.
std::string ExitStatusHelp()
{
    const std::size_t aWidth = 80;
    const std::string anIndent (7, ' ');
    std::string aText = "Exit status:\n";
    for (const ExitStatus::Row& aRow : ExitStatus::Table) {
        std::string aLine = "  " + std::to_string (aRow.Value);
        // Pads the status to the indent, so that its meaning starts in the same column as the
        // wrapped lines: "  2" grows from 3 characters to 7.
        aLine.resize (anIndent.size(), ' ');
        std::istringstream aWords (aRow.Meaning);
        std::string aWord;
        bool aFirst = true;
        while (aWords >> aWord) {
            // The 1 is the space before the word. On a line of 74 characters a word of 5 just
            // fits, giving 80, while one of 6 would give 81 and starts a new line. A word too long
            // for any line is not wrapped when it comes first, which would only leave an empty
            // line before it.
            if (!aFirst && aLine.size() + 1 + aWord.size() > aWidth) {
                aText += aLine + "\n";
                aLine = anIndent;
                aFirst = true;
            }
            aLine += (aFirst ? "" : " ") + aWord;
            aFirst = false;
        }
        aText += aLine + "\n";
    }
    return aText + "With several files, the highest status met.\n";
}

// The exit statuses for the tests, which name them rather than repeat their
// numbers: a line each, its number, name and meaning apart by tabs.
void ListExitStatuses (std::ostream& theOut)
{
    for (const ExitStatus::Row& aRow : ExitStatus::Table) {
        theOut << aRow.Value << '\t' << aRow.Name << '\t' << aRow.Meaning << '\n';
    }
}

} // namespace

// Options that are not given keep the values theOptions came with. After a usage error some fields
// may already be set, since CLI11 writes straight into them.
std::optional<int> Options::Parse (int theArgc, char** theArgv, Options& theOptions)
{
    // Taken before the parser sees it, since CLI11 gives a hidden option an
    // empty line of its own in the help text.
    if (theArgc == 2 && std::string (theArgv[1]) == "--exit-statuses") {
        ListExitStatuses (std::cout);
        return ExitStatus::Read;
    }
    CLI::App anApp ("Reads PLY files through the MorviPLY plug-in, as a host application "
                    "does, and reports the model that each file gives.",
                    "morviply");
    anApp.footer (ExitStatusHelp());
    // Absolute Windows paths start with a slash too: they are files, not options.
    anApp.allow_windows_style_options (false);
    bool aVersion = false;
    anApp.add_flag ("--version", aVersion, "Print the versions of this program and of the plug-in, and end");
    anApp.add_flag ("--json", theOptions.Json, "One JSON object per file, one per line");
    anApp.add_flag ("--header", theOptions.Header,
                    "Also list the header: each element and property, and what the reader does with it");
    anApp.add_flag ("--dump", theOptions.Dump,
                    "Also list the points, polygons, colours and colour indices");
    bool aProgress = false;
    bool aNoProgress = false;
    CLI::Option* aProgressFlag = anApp.add_flag (
        "--progress", aProgress, "Show a progress bar on standard error (default: when it is a terminal)");
    CLI::Option* aNoProgressFlag = anApp.add_flag ("--no-progress", aNoProgress, "Show no progress bar");
    // Giving both is a usage error, which lets the end of Parse read the pair as a single choice.
    aProgressFlag->excludes (aNoProgressFlag);
    // NaN passes a range check, since it compares false with both bounds.
    const CLI::Validator aNumber (
        [] (std::string& theText) {
            double aValue = 0.0;
            // An empty answer means accepted. Text that is no number at all is accepted here too,
            // and left for the range check to refuse.
            return CLI::detail::lexical_cast (theText, aValue) && std::isnan (aValue)
                       ? std::string ("not a number: ") + theText
                       : std::string();
        },
        "", "NUMBER");
    anApp.add_option ("--cancel-at", theOptions.CancelAt,
                      "Cancel each read when its progress reaches P percent (0: before it starts)")
        ->type_name ("P")
        ->check (aNumber)
        ->check (CLI::Range (0.0, 100.0));
    std::string aFailingStep;
    anApp.add_option ("--fail-allocations", aFailingStep,
                      "For testing: make the host allocator fail throughout STEP (read or conversion) of each file")
        ->type_name ("STEP")
        ->check (CLI::IsMember ({"read", "conversion"}));
    // Optional, so that a missing -j can be told from an explicit -j 1.
    std::optional<unsigned> aJobs;
    // hardware_concurrency() may answer 0 when the number is not known.
    const unsigned aProcessors = std::max (std::thread::hardware_concurrency(), 1u);
    CLI::Option* aJobsOption =
        anApp.add_option ("-j,--jobs", aJobs,
                          "Read N files at a time, each on a thread with a reader of its own; the reports "
                          "still come in the order of the files (default: the number of processors, here "
                          + std::to_string (aProcessors) + ")")
            ->type_name ("N")
            ->check (CLI::Range (1u, 4096u));
    anApp.add_option ("--plugin", theOptions.Plugin,
                      "The plug-in library (default: the one beside this program)")
        ->type_name ("PATH");
#if defined(MORVIPLY_PICTURES)
    CLI::Option* aPng = anApp.add_option ("--png", theOptions.Png, "Write a picture of the model to OUT (one FILE)")
                            ->type_name ("OUT.png");
    // A --size without --png is a usage error.
    anApp.add_option ("--size", theOptions.Size, "The picture's width and height in pixels (default 512)")
        ->type_name ("N")
        ->check (CLI::Range (16, 8192))
        ->needs (aPng);
#endif
    CLI::Option* aFiles = anApp.add_option ("FILE", theOptions.Files, "PLY files to read");

    // A request for help also arrives as a ParseError, with status 0, so it leaves through the
    // handler below like a usage error does.
    try {
        anApp.parse (theArgc, theArgv);
        if (aVersion) {
            std::cout << VersionText() << std::endl;
            return ExitStatus::Read;
        }
        // Checked by hand rather than by marking FILE as required, because CLI11 would then refuse
        // --version on its own before it could be answered.
        if (aFiles->count() == 0) {
            throw CLI::RequiredError (aFiles->get_name());
        }
        // Only an explicit count above 1 is refused: -j 4 ends here, while a missing -j counts as
        // 1 and is settled as 1 below.
        if (!aFailingStep.empty() && aJobs.value_or (1) > 1) {
            throw CLI::ValidationError (aJobsOption->get_name(),
                                        "--fail-allocations makes the allocator of the whole process fail: "
                                        "one read at a time, -j 1");
        }
        if (!theOptions.Png.empty() && theOptions.Files.size() != 1) {
            throw CLI::ValidationError ("--png", "pictures one FILE, not " + std::to_string (theOptions.Files.size()));
        }
    } catch (const CLI::ParseError& anError) {
        // CLI11's own statuses are 100 and above; ours for every usage error is 2.
        return anApp.exit (anError) == 0 ? 0 : ExitStatus::Usage;
    }
    // The membership check lets only two words through, so whatever is not "read" is "conversion".
    if (!aFailingStep.empty()) {
        theOptions.FailAllocationsIn = aFailingStep == "read" ? ReadOutcome::Step::Read : ReadOutcome::Step::Conversion;
    }
    // On 8 processors, no -j gives 8 jobs, or 1 with --fail-allocations; -j 3 gives 3.
    theOptions.Jobs = aJobs.value_or (aFailingStep.empty() ? aProcessors : 1);
    // With just one of the flags possible, aProgress is false here exactly when --no-progress was
    // given. With neither, Progress is left alone.
    if (aProgress || aNoProgress) {
        theOptions.Progress = aProgress;
    }
    return std::nullopt;
}

} // namespace morviply
