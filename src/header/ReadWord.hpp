#pragma once

#include "host/Base_Allocator.hpp"

#include <boost/utility/string_view.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// The word after the next space at or after `theIndex`, up to the space
// after it or the end of `theText`. Only the space byte separates words, so
// a word that ends a line runs on into the next line. `theIndex` is left on
// the word's last byte; when no space follows the word it becomes 2^64 - 2
// (one before "none"), which callers adding 2 to step over a separator see
// wrap to 0. With no space at or after `theIndex` (or `theIndex` beyond the
// text) the word is empty and `theIndex` stays.
Base_String ReadWord (const boost::string_view& theText, uint64_t& theIndex);

} // namespace internal
} // namespace morvi
