// The host allocator. Every object and container of a plug-in takes its
// storage from here, so that the host can account for it and, in tests,
// make it fail on purpose.
#pragma once

#include "host/MorviCore_Export.hpp"

#include <cstddef>

extern "C" {

// A block of at least `size` bytes, aligned for any object that fits in it
// (for any fundamental type once `size` reaches alignof(std::max_align_t)),
// or a null pointer when no memory is left (or when a test made it fail). A
// size of 0 gives a valid, unique block. Thread-safe; a block may be freed
// on another thread than the one that made it.
MORVICORE_EXPORT void* morvi_malloc(std::size_t size);

// Gives back a block from morvi_malloc; a null pointer is ignored.
MORVICORE_EXPORT void morvi_free(void* block);

// Failure injection for tests: the next `skip` calls of morvi_malloc succeed,
// then the following `count` calls answer null (a negative count: every
// following call), after which allocation works again. A negative `skip`
// switches failure injection off. Not meant for concurrent use.
MORVICORE_EXPORT void morvi_fail_allocations(long long skip, long long count);

// Number of calls of morvi_malloc that answered a block, on every thread,
// since the first call of morvi_allocation_count: the first call switches
// counting on (and answers 0), so that a host that never asks pays nothing
// for it. Lets a test find how many allocations an operation makes: ask
// once before it and once after.
MORVICORE_EXPORT unsigned long long morvi_allocation_count(void);

} // extern "C"
