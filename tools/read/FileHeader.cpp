#include "tools/read/FileHeader.hpp"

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

// The byte that ends the header's lines, chosen as the read chooses it: LF
// for a first line that ends in LF or CR LF, CR for one that ends in a lone
// CR.
char LineTerminator (const std::string& theBytes)
{
    const std::size_t aBreak = theBytes.find_first_of ("\r\n");
    if (aBreak == std::string::npos || theBytes[aBreak] == '\n'
        || (aBreak + 1 < theBytes.size() && theBytes[aBreak + 1] == '\n')) {
        return '\n';
    }
    return '\r';
}

} // namespace

std::optional<FileHeader> FileHeader::Read (const std::filesystem::path& thePath)
{
    std::string aBytes;
    if (!ReadHeaderBytes (thePath, aBytes)) {
        return std::nullopt;
    }
    FileHeader aHeader;
    // The parser searches the header up to the first zero byte, as in a read.
    const std::size_t aZero = aBytes.find ('\0');
    morvi::internal::PLYRM_ByteSource aSource {aBytes.data(), aZero == std::string::npos ? aBytes.size() : aZero,
                                               0, aBytes.size()};
    try {
        morvi::internal::PLYRM_HeaderParser aParser (LineTerminator (aBytes));
        aHeader.Model = aParser.Parse (aSource);
        aHeader.BodyOffset = aSource.Position;
    } catch (...) {
        // The read meets the same error and reports it.
        aHeader.Model.reset();
    }
    return aHeader;
}

} // namespace morviply
