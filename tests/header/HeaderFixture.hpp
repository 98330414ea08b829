#pragma once

#include "header/PLYRM_HeaderBytes.hpp"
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
        Source.Size = PLYRM_HeaderBytes::SearchedSize (myBytes.get(), theContents.size());
        Source.Position = 0;
        Source.Length = theContents.size();
    }

    // The terminator as the read chooses it; LF when the text has no line
    // break, which the parser then fails on.
    char Terminator() const
    {
        const char aTerminator = PLYRM_HeaderBytes::LineTerminator (myText.data(), myText.size());
        return aTerminator != '\0' ? aTerminator : '\n';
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
