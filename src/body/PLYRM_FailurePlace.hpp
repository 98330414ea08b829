#pragma once

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// Where in a record a read stopped: the property (-1 when the record could
// not be walked up to the failure), which part of it, and what was found.
struct PLYRM_FailurePlace
{
    enum class Part
    {
        Value,
        ListCount,
        ListItem
    };

    int32_t Property = -1;
    Part Where = Part::Value;
    // For a list item: its index, counted from 0, and the list's length.
    int64_t Item = 0;
    int64_t ItemCount = 0;
    // The data ends before the value (true) or inside it; or else the value
    // is there and does not convert.
    bool DataEnds = false;
    bool DataEndsInside = false;
    // The walk of the declared properties took the bytes otherwise than the
    // read did: Property is the one the walk was in when it reached the
    // failure.
    bool OutOfStep = false;
    // An ASCII value that does not convert, quoted as a message may show it
    // (PLYRM_Excerpt::Quoted).
    std::string Token;
    // First byte of the value, or where it was due.
    uint64_t Offset = 0;
};

} // namespace internal
} // namespace morvi
