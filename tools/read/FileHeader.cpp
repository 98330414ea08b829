#include "tools/read/FileHeader.hpp"

#include "header/PLYRM_HeaderBytes.hpp"
#include "header/PLYRM_HeaderParser.hpp"
#include "schema/PLYRM_ByteSource.hpp"

#include <fstream>

namespace morviply {

namespace {

// Enough for the headers of nearly every file in one read.
constexpr std::size_t theChunk = 64 * 1024;

// A file whose header has not ended by then is no PLY file worth listing.
constexpr std::size_t theLongestHeader = 64 * 1024 * 1024;

// The contents as far as the terminator of the "end_header" line (and the
// rest of the chunk that holds it), or as far as the file or the longest
// header goes when there is no such line.
bool ReadHeaderBytes (const std::filesystem::path& thePath, std::string& theBytes)
{
    std::ifstream aFile (thePath, std::ios::binary);
    if (!aFile) {
        return false;
    }
    std::size_t aSearched = 0;
    for (;;) {
        const std::size_t aSize = theBytes.size();
        theBytes.resize (aSize + theChunk);
        aFile.read (&theBytes[aSize], static_cast<std::streamsize> (theChunk));
        theBytes.resize (aSize + static_cast<std::size_t> (aFile.gcount()));
        const std::size_t anEnd = theBytes.find ("end_header", aSearched);
        if ((anEnd != std::string::npos && theBytes.find_first_of ("\r\n", anEnd) != std::string::npos)
            || theBytes.size() >= theLongestHeader) {
            return true;
        }
        if (!aFile) {
            return !aFile.bad();
        }
        aSearched = theBytes.size() > 10 ? theBytes.size() - 10 : 0;
    }
}

} // namespace

std::optional<FileHeader> FileHeader::Read (const std::filesystem::path& thePath)
{
    std::string aBytes;
    if (!ReadHeaderBytes (thePath, aBytes)) {
        return std::nullopt;
    }
    FileHeader aHeader;
    // The parser is handed the bytes as in a read; without a line break it
    // fails, as the read does.
    using morvi::internal::PLYRM_HeaderBytes;
    const char aTerminator = PLYRM_HeaderBytes::LineTerminator (aBytes.data(), aBytes.size());
    morvi::internal::PLYRM_ByteSource aSource {
        aBytes.data(), PLYRM_HeaderBytes::SearchedSize (aBytes.data(), aBytes.size()), 0, aBytes.size()};
    aHeader.Terminator = aTerminator != '\0' ? aTerminator : '\n';
    try {
        morvi::internal::PLYRM_HeaderParser aParser (aHeader.Terminator);
        aHeader.Model = aParser.Parse (aSource);
        aHeader.Text = aBytes.substr (0, aSource.Position);
        aHeader.BodyOffset = aSource.Position;
    } catch (...) {
        // The read meets the same error and reports it.
        aHeader.Model.reset();
    }
    return aHeader;
}

} // namespace morviply
