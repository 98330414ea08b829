// A stream buffer that turns the UTF-8 text written to it into UTF-16 and
// hands it on, as a Windows console takes text (ConsoleOutput). A character
// whose bytes arrive in two writes waits for the rest; bytes that are not
// UTF-8 become U+FFFD. Nothing is kept back beyond an unfinished character.
#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>

namespace morviply {

class ConsoleBuffer : public std::streambuf
{
public:
    // Takes a piece of UTF-16 text; answers false when it could not write it,
    // which makes the stream fail.
    using Sink = std::function<bool (const char16_t* theText, std::size_t theLength)>;

    // Consoles refuse very long writes: the sink gets at most this many code
    // units at a time, never ending between the two halves of a surrogate
    // pair.
    static constexpr std::size_t thePieceLength = 8192;

    explicit ConsoleBuffer (Sink theSink);

    // A character left unfinished goes out as U+FFFD.
    ~ConsoleBuffer() override;

protected:
    std::streamsize xsputn (const char* theText, std::streamsize theCount) override;
    int_type overflow (int_type theCharacter) override;

private:
    // Hands on the first theCount pending bytes.
    bool Write (std::size_t theCount);

    // The number of pending bytes up to the end of the last whole character.
    std::size_t WholeCharacters() const;

    Sink mySink;
    std::string myPending;
};

} // namespace morviply
