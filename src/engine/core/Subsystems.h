#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ErasedValue.h"

namespace engine {

class Runtime;
struct InputState;

// The points of Runtime::RunFrame at which the subsystems above core take their turn;
// the numbers are the frame's steps (docs/architecture.md).
enum class FramePhase : std::uint8_t {
    Pointer,    // 4: after Start, before Update (trigger overlaps, OnMouseDown, UI pointer)
    Animation,  // 8: after the routines, before LateUpdate (tweens)
    Draw,       // 11: last, after the scene change
};
inline constexpr std::size_t kFramePhaseCount = 3;

// The parts of the engine that live above core (the platform, the physics, the UI, the
// tweens), gathered by whoever assembles the engine and handed to the Runtime, which owns
// them and runs their steps. Core names none of them: each registers itself (its
// frame steps and its object) and finds its object again through the Runtime by type.
class Subsystems {
public:
    using Step = std::function<void(Runtime&)>;
    // Steps 1 and 2: reports the frame's input and returns the real seconds since the
    // last frame.
    using InputSource = std::function<float(InputState&)>;

    Subsystems() = default;
    Subsystems(Subsystems&&) = default;
    Subsystems& operator=(Subsystems&&) = delete;
    Subsystems(const Subsystems&) = delete;
    Subsystems& operator=(const Subsystems&) = delete;
    ~Subsystems() { DestroyNewestFirst(owned_); }

    // Made here and owned until the Runtime ends, after its last object.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        ErasedValue made = MakeErased<T>(std::forward<Args>(args)...);
        T& result = *static_cast<T*>(made.get());
        owned_.push_back(std::move(made));
        Share<T>(result);
        return result;
    }
    // Kept by the assembler, which makes it outlive the Runtime (the platform's mixer). The
    // type is named, as it is found by: a mixer is shared as Mixer, not as its kind.
    template <class T>
    void Share(std::type_identity_t<T>& subsystem) {
        assert(Find<T>() == nullptr && "one subsystem of a type");
        found_.push_back({&kTypeKey<T>, &subsystem});
    }

    template <class T>
    T& Get() const {
        T* found = Find<T>();
        assert(found != nullptr && "the engine was assembled without this subsystem");
        return *found;
    }

    // The one source of input.
    void SetInput(InputSource source) {
        assert(!input_ && "one source of input");
        input_ = std::move(source);
    }
    // A turn at a phase of every frame, after the turns added to it before.
    void AddStep(FramePhase phase, Step step) {
        steps_[static_cast<std::size_t>(phase)].push_back(std::move(step));
    }

    bool hasInput() const { return static_cast<bool>(input_); }
    float PollInput(InputState& input) const { return input_(input); }
    void Run(FramePhase phase, Runtime& runtime) const {
        for (const Step& step : steps_[static_cast<std::size_t>(phase)]) {
            step(runtime);
        }
    }

private:
    template <class T>
    T* Find() const {
        for (const Entry& entry : found_) {
            if (entry.key == &kTypeKey<T>) {
                return static_cast<T*>(entry.subsystem);
            }
        }
        return nullptr;
    }

    struct Entry {
        const void* key;
        void* subsystem;
    };
    // The ones made here, destroyed newest first.
    std::vector<ErasedValue> owned_;
    // A handful of entries: a scan is quicker than a hash.
    std::vector<Entry> found_;
    InputSource input_;
    std::array<std::vector<Step>, kFramePhaseCount> steps_;
};

}  // namespace engine
