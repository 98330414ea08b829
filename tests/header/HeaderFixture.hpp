#pragma once

#include "header/PLYRM_HeaderParser.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Header.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace morvi {
namespace internal {

// The contents of a PLY file in a block of exactly their size, so that a
// read past the end is caught by the address sanitizer, with a byte source
// over them set up as the read pipeline sets it up.
class HeaderFixture
{
public:
    explicit HeaderFixture (const std::string& theContents)
        : myBytes (new char[theContents.size()]), myText (theContents)
    {
        std::copy (theContents.begin(), theContents.end(), myBytes.get());
        Source.Data = myBytes.get();
        const std::size_t aZero = theContents.find ('\0');
        Source.Size = aZero == std::string::npos ? theContents.size() : aZero;
        Source.Position = 0;
        Source.Length = theContents.size();
    }

    // The terminator as the pipeline chooses it: the first CR or LF, or LF
    // when an LF follows it.
    char Terminator() const
    {
        const std::size_t aBreak = myText.find_first_of ("\r\n");
        if (aBreak == std::string::npos || (aBreak + 1 < myText.size() && myText[aBreak + 1] == '\n')) {
            return '\n';
        }
        return myText[aBreak];
    }

    std::shared_ptr<PLYSchema_Header> Parse()
    {
        PLYRM_HeaderParser aParser (Terminator());
        return aParser.Parse (Source);
    }

    PLYRM_ByteSource Source;

private:
    std::unique_ptr<char[]> myBytes;
    std::string myText;
};

} // namespace internal
} // namespace morvi
