// One of N parts of a run's files, as a job array splits them: the files
// whose position in the whole list (counted from 0) modulo N is K, so that
// the N runs with K = 0 … N - 1 read every file exactly once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace morviply {

class Shard
{
public:
    // "K/N" with 0 <= K < N, both decimal; nothing for any other text.
    static std::optional<Shard> Parse (const std::string& theText);

    bool Takes (std::size_t thePosition) const { return thePosition % myCount == myIndex; }

    // "shard 2 of 4".
    std::string Name() const;

private:
    Shard (std::size_t theIndex, std::size_t theCount) : myIndex (theIndex), myCount (theCount) {}

    std::size_t myIndex;
    std::size_t myCount;
};

} // namespace morviply
