/*
 * Collects UTF-8 bytes in myPending and passes them to the sink as UTF-16 as soon as they form
 * whole characters. No put area is set up, so single characters arrive through overflow and runs
 * of text through xsputn; both append, then call Write with the count from WholeCharacters.
 */
#include "tools/console/ConsoleBuffer.hpp"

#include "host/Base_UTF16String.hpp"

#include <algorithm>
#include <utility>

namespace morviply {

ConsoleBuffer::ConsoleBuffer (Sink theSink) : mySink (std::move (theSink)) {}

ConsoleBuffer::~ConsoleBuffer()
{
    Write (myPending.size());
}

std::streamsize ConsoleBuffer::xsputn (const char* theText, std::streamsize theCount)
{
    myPending.append (theText, static_cast<std::size_t> (theCount));
    // A count of 0 tells the stream that the write failed.
    return Write (WholeCharacters()) ? theCount : 0;
}

ConsoleBuffer::int_type ConsoleBuffer::overflow (int_type theCharacter)
{
    if (traits_type::eq_int_type (theCharacter, traits_type::eof())) {
        return traits_type::not_eof (theCharacter);
    }
    myPending += traits_type::to_char_type (theCharacter);
    return Write (WholeCharacters()) ? theCharacter : traits_type::eof();
}

bool ConsoleBuffer::Write (std::size_t theCount)
{
    if (theCount == 0) {
        return true;
    }
    const morvi::Base_UTF16String aText (myPending.data(), theCount);
    // Erased before the sink is called, so text that it refuses is dropped and not sent again with
    // the next write.
    myPending.erase (0, theCount);
    for (std::size_t aStart = 0; aStart < aText.Length();) {
        std::size_t anEnd = std::min (aText.Length(), aStart + thePieceLength);
        // A high surrogate at the end moves to the next piece: 10000 units split into 8192 and
        // 1808, or into 8191 and 1809 when the 8192nd is one.
        if (anEnd < aText.Length() && aText[anEnd - 1] >= 0xD800 && aText[anEnd - 1] <= 0xDBFF) {
            --anEnd;
        }
        if (!mySink (aText.Data() + aStart, anEnd - aStart)) {
            return false;
        }
        aStart = anEnd;
    }
    return true;
}

// All pending bytes but a lead byte at the end and the continuation bytes
// after it, when they are fewer than the lead byte announces.
std::size_t ConsoleBuffer::WholeCharacters() const
{
    const std::size_t aSize = myPending.size();
    // Three steps back suffice, as the longest character has four bytes. After "a" E2 82 the lead
    // byte is found at 2, announces 3, and only the "a" is whole.
    for (std::size_t aBack = 1; aBack <= 3 && aBack <= aSize; ++aBack) {
        const unsigned char aByte = static_cast<unsigned char> (myPending[aSize - aBack]);
        if ((aByte & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t aLength = aByte >= 0xF0 ? 4 : aByte >= 0xE0 ? 3 : aByte >= 0xC0 ? 2 : 1;
        return aLength > aBack ? aSize - aBack : aSize;
    }
    return aSize;
}

} // namespace morviply
