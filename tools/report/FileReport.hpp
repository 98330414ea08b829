// The report of one file, made on the thread that read it and printed once
// the files before it have been: the text for standard output and for
// standard error in the order it was written, the file's exit status and
// what it adds to the run's totals. It holds no model, so that a report
// waiting for its turn keeps no more than its text.
#pragma once

#include "tools/read/ExitStatus.hpp"
#include "tools/report/RunTotals.hpp"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace morviply {

class FileReport
{
public:
    enum class Stream
    {
        Out,
        Errors
    };

    void Add (Stream theStream, std::string theText);

    // Writes the text to the two streams, in the order it was added, and
    // flushes them; throws the Failure, after the text, when there is one.
    void Print (std::ostream& theOut, std::ostream& theErrors) const;

    // The bytes of text, in memory or spilled.
    std::size_t Bytes() const;

    // Moves the text out of memory into a temporary file, which goes when
    // the report does; answers false, keeping the text, when no such file
    // can be written.
    bool Spill();

    int Status = ExitStatus::Read;
    RunTotals Totals;

    // An error that kept the report from being made, as it would have ended
    // a run of one file at a time at this file.
    std::exception_ptr Failure;

private:
    std::vector<std::pair<Stream, std::string>> myPieces;

    // After Spill: the file, and the stream and the length of each piece,
    // in the order they are in the file.
    std::shared_ptr<std::FILE> mySpilled;
    std::vector<std::pair<Stream, std::size_t>> mySpilledPieces;
};

} // namespace morviply
