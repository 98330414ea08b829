/*
 * Walks the arguments and then the list as one sequence, counting a position for each path, and
 * hands out those that the shard takes.
 */
#include "tools/run/FileList.hpp"

#include <exception>
#include <utility>

namespace morviply {

// `theArguments` is kept by reference and must outlive this object.
FileList::FileList (const std::vector<std::string>& theArguments, std::unique_ptr<ListReader> theList,
                    const std::optional<Shard>& theShard)
    : myArguments (theArguments), myList (std::move (theList)), myShard (theShard)
{}

std::optional<FileList::File> FileList::Next()
{
    for (;;) {
        std::optional<std::string> aPath = NextOfAll();
        if (!aPath) {
            return std::nullopt;
        }
        // A path that the shard passes over uses up its position too, which also keeps myPosition
        // in step with the index into the arguments.
        const std::size_t aPosition = myPosition++;
        if (!myShard || myShard->Takes (aPosition)) {
            ++myHandedOut;
            return File {std::move (*aPath), aPosition};
        }
    }
}

std::optional<std::string> FileList::NextOfAll()
{
    if (myPosition < myArguments.size()) {
        return myArguments[myPosition];
    }
    // After an error the list is not asked again.
    if (!myList || !myError.empty()) {
        return std::nullopt;
    }
    try {
        return myList->Next();
    } catch (const std::exception& anError) {
        myError = anError.what();
        return std::nullopt;
    }
}

} // namespace morviply
