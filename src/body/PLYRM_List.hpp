#pragma once

#include "body/PLYRM_BaseIntegerReader.hpp"
#include "schema/PLYRM_ByteSource.hpp"

#include "host/Base_Allocator.hpp"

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

    PLYRM_List (std::shared_ptr<PLYRM_BaseIntegerReader> theCountReader, std::shared_ptr<T> theItemReader)
        : myCountReader (std::move (theCountReader)), myItemReader (std::move (theItemReader))
    {}

    // Appends the items read to `theValues`. A zero or negative count
    // consumes nothing after it. Nothing is reserved from the count: the
    // list grows only with items actually read, so a count the data cannot
    // hold fails at the end of the data instead of exhausting memory.
    void Read (PLYRM_ByteSource& theSource, Base_List<Value>& theValues) const
    {
        const int32_t aCount = myCountReader->Read (theSource);
        for (int32_t i = 0; i < aCount; ++i) {
            theValues.push_back (myItemReader->Read (theSource));
        }
    }

    const std::shared_ptr<PLYRM_BaseIntegerReader>& CountReader() const { return myCountReader; }
    const std::shared_ptr<T>& ItemReader() const { return myItemReader; }

private:
    std::shared_ptr<PLYRM_BaseIntegerReader> myCountReader;
    std::shared_ptr<T> myItemReader;
};

} // namespace internal
} // namespace morvi
