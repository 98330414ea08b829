/*
 * Gathers one file's text as pieces tagged with their stream, and plays them back in order. Spill
 * moves the pieces to a temporary file and keeps only a stream and a length for each, by which
 * Print cuts the file up again. Adding must be finished before Spill, since Print writes what is
 * in memory first.
 */
#include "tools/report/FileReport.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace morviply {

void FileReport::Add (Stream theStream, std::string theText)
{
    if (!theText.empty()) {
        myPieces.emplace_back (theStream, std::move (theText));
    }
}

void FileReport::Print (std::ostream& theOut, std::ostream& theErrors) const
{
    // Each stream is flushed before the other is written, so that on one
    // terminal the lines come in the order they were written.
    for (const auto& [aStream, aText] : myPieces) {
        std::ostream& aTarget = aStream == Stream::Out ? theOut : theErrors;
        (aTarget << aText).flush();
    }
    if (mySpilled) {
        // Spill leaves the position at the end of the file, and so does each Print.
        std::rewind (mySpilled.get());
        std::vector<char> aBuffer (std::size_t (1) << 20);
        for (const auto& [aStream, aLength] : mySpilledPieces) {
            std::ostream& aTarget = aStream == Stream::Out ? theOut : theErrors;
            // A piece may be larger than the buffer: 2.5 MiB takes at least three reads. Asking
            // for no more than is left keeps the next piece's bytes, perhaps for the other stream,
            // out of this one.
            for (std::size_t aLeft = aLength; aLeft > 0;) {
                const std::size_t aRead = std::fread (aBuffer.data(), 1, std::min (aLeft, aBuffer.size()),
                                                      mySpilled.get());
                // Without this, a file that ends early would keep the loop going for ever.
                if (aRead == 0) {
                    throw std::runtime_error ("cannot read back the report of a file, kept in a temporary file: "
                                              "check the space of the temporary folder and run again");
                }
                aTarget.write (aBuffer.data(), static_cast<std::streamsize> (aRead));
                aLeft -= aRead;
            }
            aTarget.flush();
        }
    }
    if (Failure) {
        std::rethrow_exception (Failure);
    }
}

std::size_t FileReport::Bytes() const
{
    std::size_t aBytes = 0;
    for (const auto& aPiece : myPieces) {
        aBytes += aPiece.second.size();
    }
    for (const auto& aPiece : mySpilledPieces) {
        aBytes += aPiece.second;
    }
    return aBytes;
}

bool FileReport::Spill()
{
    if (mySpilled || myPieces.empty()) {
        return false;
    }
    // Removed by the system once closed, also when the program is ended.
    const std::shared_ptr<std::FILE> aFile (std::tmpfile(), [] (std::FILE* theFile) {
        if (theFile) {
            std::fclose (theFile);
        }
    });
    if (!aFile) {
        return false;
    }
    for (const auto& [aStream, aText] : myPieces) {
        if (std::fwrite (aText.data(), 1, aText.size(), aFile.get()) != aText.size()) {
            return false;
        }
    }
    // A full disk may show only when the buffer is flushed, so the pieces in memory are given up
    // after this; each earlier return leaves them whole.
    if (std::fflush (aFile.get()) != 0) {
        return false;
    }
    for (auto& [aStream, aText] : myPieces) {
        mySpilledPieces.emplace_back (aStream, aText.size());
    }
    myPieces.clear();
    // Clearing alone would keep the vector's capacity.
    myPieces.shrink_to_fit();
    mySpilled = aFile;
    return true;
}

} // namespace morviply
