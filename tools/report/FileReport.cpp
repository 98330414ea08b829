#include "tools/report/FileReport.hpp"

namespace morviply {

void FileReport::Add (Stream theStream, std::string theText)
{
    if (!theText.empty()) {
        myPieces.emplace_back (theStream, std::move (theText));
    }
}

void FileReport::Print (std::ostream& theOut, std::ostream& theErrors) const
{
    for (const auto& [aStream, aText] : myPieces) {
        // Each stream is flushed before the other is written, so that on one
        // terminal the lines come in the order they were written.
        std::ostream& aTarget = aStream == Stream::Out ? theOut : theErrors;
        (aTarget << aText).flush();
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
    return aBytes;
}

} // namespace morviply
