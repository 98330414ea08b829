// One row of the real-world corpus table: a file of ../shared/corpus and what
// reading it through the plug-in must give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace morvi {
namespace test {

enum class CorpusOutcome
{
    Reads,       // ReadFile answers true and the model holds the mesh below
    Refused,     // ReadFile raises the error below before any record is read
    AnswersOnly  // the file does not match its own header: any answer but a crash
};

// What the model's triangle set must hold. Coordinates are compared with a
// relative tolerance: the reference reading summed doubles, the reader
// sums 32-bit floats.
struct CorpusMesh
{
    std::size_t Points = 0;
    std::size_t Polygons = 0;
    std::size_t Corners = 0;
    double SumX = 0.0;
    double SumY = 0.0;
    double SumZ = 0.0;
    int64_t SumIndices = 0;
};

// Sums of the vertex colours, in units of the file's integer values (the
// model holds each divided by 255).
struct CorpusColours
{
    double SumRed = 0.0;
    double SumGreen = 0.0;
    double SumBlue = 0.0;
};

struct CorpusCase
{
    const char* File = "";
    CorpusOutcome Outcome = CorpusOutcome::AnswersOnly;

    CorpusMesh Mesh;
    bool HasColours = false;
    CorpusColours Colours;

    // The demangled dynamic type of the error, and parts of its message.
    const char* ErrorType = "";
    std::vector<std::string> MessageParts;

    // Why the outcome differs from the reference reading by property names;
    // empty where it does not.
    const char* Reason = "";
};

inline const char* const theReadError = "morvi::internal::PLYRM_ReadError";
inline const char* const theBadLexicalCast = "boost::wrapexcept<boost::bad_lexical_cast>";

inline CorpusCase Reads (const char* theFile, const CorpusMesh& theMesh, const char* theReason = "")
{
    CorpusCase aCase;
    aCase.File = theFile;
    aCase.Outcome = CorpusOutcome::Reads;
    aCase.Mesh = theMesh;
    aCase.Reason = theReason;
    return aCase;
}

inline CorpusCase Reads (const char* theFile, const CorpusMesh& theMesh, const CorpusColours& theColours,
                         const char* theReason = "")
{
    CorpusCase aCase = Reads (theFile, theMesh, theReason);
    aCase.HasColours = true;
    aCase.Colours = theColours;
    return aCase;
}

inline CorpusCase Refused (const char* theFile, const char* theErrorType, std::vector<std::string> theParts,
                           const char* theReason)
{
    CorpusCase aCase;
    aCase.File = theFile;
    aCase.Outcome = CorpusOutcome::Refused;
    aCase.ErrorType = theErrorType;
    aCase.MessageParts = std::move (theParts);
    aCase.Reason = theReason;
    return aCase;
}

inline CorpusCase AnswersOnly (const char* theFile, const char* theReason)
{
    CorpusCase aCase;
    aCase.File = theFile;
    aCase.Outcome = CorpusOutcome::AnswersOnly;
    aCase.Reason = theReason;
    return aCase;
}

// GoogleTest prints a parameter with this on failure: the file is enough.
inline void PrintTo (const CorpusCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.File;
}

} // namespace test
} // namespace morvi
