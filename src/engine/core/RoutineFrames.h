#pragma once

#include <cstddef>

namespace engine {

// The memory of routines' coroutine frames, kept for reuse when a routine ends: a
// battle starts routines all the time (an effect's lifetime, a volley, a cast),
// and each would otherwise cost a heap allocation. Frames are grouped by size;
// each thread keeps its own, and returns them to the heap when it ends.
namespace RoutineFrames {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;

}  // namespace RoutineFrames

}  // namespace engine
