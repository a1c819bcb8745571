#pragma once

#include <cstdint>

namespace bench {

// Calls of operator new in this process so far: the benchmark binary replaces the
// global allocation functions with counting ones, so a figure can report the heap
// allocations of its frames.
std::uint64_t AllocationCount();

}  // namespace bench
