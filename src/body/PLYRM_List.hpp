#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_ValueList.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace morvi {
namespace internal {

// Reads a list property: its count, then that many items. `T` is
// PLYRM_BaseIntegerReader or PLYRM_BaseFloatReader.
template <class T>
class PLYRM_List
{
public:
    // What the item reader gives: int32_t or float.
    using Value = decltype (std::declval<const T&>().Read (std::declval<PLYRM_ByteSource&>()));

    // `theItemBytes`: the fewest bytes an item takes in the body (its width
    // in a binary body, 1 in an ASCII one), taken as 1 to 8: no scalar type
    // is wider.
    PLYRM_List (std::shared_ptr<PLYRM_BaseIntegerReader> theCountReader, std::shared_ptr<T> theItemReader,
                uint64_t theItemBytes)
        : myCountReader (std::move (theCountReader)),
          myItemReader (std::move (theItemReader)),
          myItemBytes (std::clamp<uint64_t> (theItemBytes, 1, 8))
    {}

    // Appends the items read to `theValues`. A zero or negative count
    // consumes nothing after it. Room is made at once for the items when the
    // rest of the data can hold them all; a count beyond that is bound to
    // fail at the end of the data, and the list then grows only with the
    // items that are there, so that a count alone never exhausts memory.
    void Read (PLYRM_ByteSource& theSource, PLYSchema_ValueList<Value>& theValues) const
    {
        const int32_t aCount = myCountReader->Read (theSource);
        if (aCount <= 0) {
            return;
        }
        const uint64_t aLeft = theSource.Position < theSource.Length ? theSource.Length - theSource.Position : 0;
        // A product, not a quotient: a division per list would cost more
        // than reading a triangle's indices. The count is below 2^31 and
        // the width at most 8, so the product cannot overflow.
        if (static_cast<uint64_t> (aCount) * myItemBytes <= aLeft) {
            theValues.reserve (theValues.size() + static_cast<std::size_t> (aCount));
        }
        for (int32_t i = 0; i < aCount; ++i) {
            theValues.push_back (myItemReader->Read (theSource));
        }
    }

    const std::shared_ptr<PLYRM_BaseIntegerReader>& CountReader() const { return myCountReader; }
    const std::shared_ptr<T>& ItemReader() const { return myItemReader; }

private:
    std::shared_ptr<PLYRM_BaseIntegerReader> myCountReader;
    std::shared_ptr<T> myItemReader;
    uint64_t myItemBytes;
};

} // namespace internal
} // namespace morvi
