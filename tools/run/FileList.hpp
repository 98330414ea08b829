// The files of a run, in their order, handed out one at a time as the reads
// ask for them: those of the command line, then those of the list
// (--files-from), of which only the shard's (--shard). Each file keeps its
// position in the whole list, so that the reports of the shards merge back
// into the list's order, even where the list names a file twice.
#pragma once

#include "tools/run/ListReader.hpp"
#include "tools/run/Shard.hpp"

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morviply {

class FileList
{
public:
    struct File
    {
        std::string Path;
        std::size_t Position;
    };

    // `theList` is null without --files-from; `theShard` nothing without --shard.
    FileList (const std::vector<std::string>& theArguments, std::unique_ptr<ListReader> theList,
              const std::optional<Shard>& theShard);

    // The next file of the run; nothing once there is none. Called by one
    // thread at a time. Never throws: a list that cannot be read on ends
    // the run's files, and Error says why.
    std::optional<File> Next();

    // How many files were handed out; on any thread.
    std::size_t Count() const { return myHandedOut.load (std::memory_order_relaxed); }

    // Empty, or why the list ended before its end.
    const std::string& Error() const { return myError; }

private:
    std::optional<std::string> NextOfAll();

    const std::vector<std::string>& myArguments;
    std::unique_ptr<ListReader> myList;
    std::optional<Shard> myShard;
    std::size_t myPosition = 0;
    std::atomic<std::size_t> myHandedOut {0};
    std::string myError;
};

} // namespace morviply
