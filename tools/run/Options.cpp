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

// What the command line gives before it is checked and made into Options.
struct Given
{
    bool Version = false;
    bool Progress = false;
    bool NoProgress = false;
    std::string FailingStep;
    std::optional<unsigned> Jobs;
    std::string Shard;
    CLI::Option* JobsOption = nullptr;
    CLI::Option* FilesOption = nullptr;
};

unsigned Processors()
{
    return std::max (std::thread::hardware_concurrency(), 1u);
}

// The options that say what is reported, and how.
void AddReportOptions (CLI::App& theApp, Options& theOptions, Given& theGiven)
{
    theApp.add_flag ("--version", theGiven.Version, "Print the versions of this program and of the plug-in, and end");
    theApp.add_flag ("--json", theOptions.Json, "One JSON object per file, one per line");
    theApp.add_flag ("--header", theOptions.Header,
                     "Also list the header: each element and property, and what the reader does with it");
    theApp.add_flag ("--dump", theOptions.Dump, "Also list the points, polygons, colours and colour indices");
    CLI::Option* aProgressFlag = theApp.add_flag (
        "--progress", theGiven.Progress, "Show a progress bar on standard error (default: when it is a terminal)");
    CLI::Option* aNoProgressFlag = theApp.add_flag ("--no-progress", theGiven.NoProgress, "Show no progress bar");
    aProgressFlag->excludes (aNoProgressFlag);
#if defined(MORVIPLY_PICTURES)
    CLI::Option* aPng = theApp.add_option ("--png", theOptions.Png, "Write a picture of the model to OUT (one FILE)")
                            ->type_name ("OUT.png");
    theApp.add_option ("--size", theOptions.Size, "The picture's width and height in pixels (default 512)")
        ->type_name ("N")
        ->check (CLI::Range (16, 8192))
        ->needs (aPng);
#endif
}

// The options for tests: cancellations and failing allocations.
void AddTestOptions (CLI::App& theApp, Options& theOptions, Given& theGiven)
{
    // NaN passes a range check, since it compares false with both bounds.
    const CLI::Validator aNumber (
        [] (std::string& theText) {
            double aValue = 0.0;
            return CLI::detail::lexical_cast (theText, aValue) && std::isnan (aValue)
                       ? std::string ("not a number: ") + theText
                       : std::string();
        },
        "", "NUMBER");
    theApp.add_option ("--cancel-at", theOptions.CancelAt,
                       "Cancel each read when its progress reaches P percent (0: before it starts)")
        ->type_name ("P")
        ->check (aNumber)
        ->check (CLI::Range (0.0, 100.0));
    theApp.add_option ("--fail-allocations", theGiven.FailingStep,
                       "For testing: make the host allocator fail throughout STEP (read or conversion) of each file")
        ->type_name ("STEP")
        ->check (CLI::IsMember ({"read", "conversion"}));
}

// The options that say which files are read, and how many at a time.
void AddFileOptions (CLI::App& theApp, Options& theOptions, Given& theGiven)
{
    theGiven.JobsOption =
        theApp.add_option ("-j,--jobs", theGiven.Jobs,
                           "Read N files at a time, each on a thread with a reader of its own; the reports "
                           "still come in the order of the files (default: the number of processors, here "
                               + std::to_string (Processors()) + ")")
            ->type_name ("N")
            ->check (CLI::Range (1u, 4096u));
    theApp.add_option ("--plugin", theOptions.Plugin, "The plug-in library (default: the one beside this program)")
        ->type_name ("PATH");
    CLI::Option* aFilesFrom =
        theApp.add_option ("--files-from", theOptions.FilesFrom,
                           "Also read the files listed in LIST (- for standard input), one path a line, after "
                           "the FILEs; the list is read as the reads go")
            ->type_name ("LIST");
    theApp.add_flag ("--null", theOptions.Null, "The paths of the list are apart by NUL bytes (find -print0)")
        ->needs (aFilesFrom);
    theApp.add_option ("--shard", theGiven.Shard,
                       "Read only the files whose position in the whole list (FILEs, then LIST, from 0) "
                       "modulo N is K, 0 <= K < N: one task of N, as in a job array")
        ->type_name ("K/N");
    theGiven.FilesOption = theApp.add_option ("FILE", theOptions.Files, "PLY files to read");
}

// The checks that no single option makes on its own, and the shard's.
void Check (Options& theOptions, const Given& theGiven)
{
    if (theGiven.FilesOption->count() == 0 && !theOptions.FilesFrom) {
        throw CLI::RequiredError (theGiven.FilesOption->get_name() + " or --files-from");
    }
    if (!theGiven.FailingStep.empty() && theGiven.Jobs.value_or (1) > 1) {
        throw CLI::ValidationError (theGiven.JobsOption->get_name(),
                                    "--fail-allocations makes the allocator of the whole process fail: "
                                    "one read at a time, -j 1");
    }
    if (!theOptions.Png.empty() && (theOptions.Files.size() != 1 || theOptions.FilesFrom)) {
        throw CLI::ValidationError ("--png", "pictures one FILE, not " + std::to_string (theOptions.Files.size())
                                                 + (theOptions.FilesFrom ? " and a list" : ""));
    }
    if (!theGiven.Shard.empty()) {
        theOptions.Shard = Shard::Parse (theGiven.Shard);
        if (!theOptions.Shard) {
            throw CLI::ValidationError ("--shard", "K/N with 0 <= K < N, as 2/4 for the third of four parts; not "
                                                       + theGiven.Shard);
        }
    }
}

// The options whose value follows from what was given.
void Complete (Options& theOptions, const Given& theGiven)
{
    if (!theGiven.FailingStep.empty()) {
        theOptions.FailAllocationsIn =
            theGiven.FailingStep == "read" ? ReadOutcome::Step::Read : ReadOutcome::Step::Conversion;
    }
    theOptions.Jobs = theGiven.Jobs.value_or (theGiven.FailingStep.empty() ? Processors() : 1);
    if (theGiven.Progress || theGiven.NoProgress) {
        theOptions.Progress = theGiven.Progress;
    }
}

} // namespace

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
    Given aGiven;
    AddReportOptions (anApp, theOptions, aGiven);
    AddTestOptions (anApp, theOptions, aGiven);
    AddFileOptions (anApp, theOptions, aGiven);
    try {
        anApp.parse (theArgc, theArgv);
        if (aGiven.Version) {
            std::cout << VersionText() << std::endl;
            return ExitStatus::Read;
        }
        Check (theOptions, aGiven);
    } catch (const CLI::ParseError& anError) {
        // CLI11's own statuses are 100 and above; ours for every usage error is 2.
        return anApp.exit (anError) == 0 ? 0 : ExitStatus::Usage;
    }
    Complete (theOptions, aGiven);
    return std::nullopt;
}

} // namespace morviply
