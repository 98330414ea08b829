// The paths of a list of files, read a piece at a time as the reads ask for
// them, so that a list of any length starts at once and holds no more than
// one piece: a path a line, or NUL-separated (as find -print0 writes them),
// each exactly as written. Empty entries are passed over: no file has that
// name.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morviply {

class ListReader
{
public:
    // Answers true when the wait for more of the list is to end (Ctrl-C).
    using Stop = std::function<bool()>;

    // Opens `thePath`, or standard input for "-"; throws std::runtime_error
    // that names the list and why it does not open.
    ListReader (const std::string& thePath, char theSeparator, Stop theStop);

    ~ListReader();

    ListReader (const ListReader&) = delete;
    ListReader& operator= (const ListReader&) = delete;

    // The next path; nothing at the end of the list, or once `theStop`
    // answers true while the list's writer has written nothing more. Throws
    // std::runtime_error when the list cannot be read on.
    std::optional<std::string> Next();

private:
    // Reads the next piece; false at the end of the list.
    bool Fill();

    // Waits until the list has more to read or has ended; false when told to
    // stop first.
    bool WaitForMore();

    std::string myName;
    int myDescriptor;
    bool myIsOwned;
    char mySeparator;
    Stop myStop;
    std::vector<char> myPiece;
    std::size_t myBegin = 0;
    std::size_t myEnd = 0;
    std::size_t myPaths = 0;
};

} // namespace morviply
