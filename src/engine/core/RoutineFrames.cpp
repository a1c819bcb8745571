#include "engine/core/RoutineFrames.h"

#include <array>
#include <new>
#include <vector>

namespace engine::RoutineFrames {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KB are kept

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every frame goes back to the heap, so that a frame used
// after its routine ended is still caught.
constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

struct FreeFrames {
    std::array<std::vector<void*>, kClasses> bySize;

    FreeFrames() = default;
    FreeFrames(const FreeFrames&) = delete;
    FreeFrames& operator=(const FreeFrames&) = delete;
    ~FreeFrames() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            for (void* frame : bySize[c]) {
                ::operator delete(frame);
            }
        }
    }
};

FreeFrames& Kept() {
    thread_local FreeFrames kept;
    return kept;
}

// The class of a size; kClasses for one too large to keep.
std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kRecycle || c >= kClasses) {
        return ::operator new(size);
    }
    std::vector<void*>& kept = Kept().bySize[c];
    if (kept.empty()) {
        return ::operator new((c + 1) * kStep);
    }
    void* frame = kept.back();
    kept.pop_back();
    return frame;
}

void Free(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!kRecycle || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& kept = Kept().bySize[c];
    try {
        kept.push_back(frame);
    } catch (const std::bad_alloc&) {
        ::operator delete(frame);
    }
}

}  // namespace engine::RoutineFrames
