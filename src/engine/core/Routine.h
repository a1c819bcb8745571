#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <variant>

#include "engine/core/RoutineFrames.h"

namespace engine {

using RoutineId = std::uint64_t;

// Awaitables of a Routine. Every wait lasts at least until the next frame.
struct WaitForSeconds {
    float seconds;  // game time: stretched by the time scale, frozen at 0
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct WaitUntil {
    std::function<bool()> predicate;  // tested once per frame
};
struct NextFrame {};

// A coroutine run by the engine, one step per frame, on behalf of a component:
//   Routine Blink(Ref<Image> image) { while (true) { co_await WaitForSeconds{0.5f}; ... } }
// Take parameters by value: the frame outlives the caller's arguments.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for; the RoutineRunner decides when it is over.
    struct Wait {
        enum class Kind { Frame, GameTime, RealTime, Until } kind = Kind::Frame;
        double until = 0.0;
        std::function<bool()> predicate;
        std::uint64_t suspendedAtFrame = 0;
    };

    template <class Awaitable>
    struct Awaiter {
        promise_type& promise;
        Awaitable definition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) { promise.Suspend(definition); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;

        // Frames come from RoutineFrames, which reuses them.
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrames::Free(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        template <class Awaitable>
        Awaiter<Awaitable> await_transform(Awaitable definition) {
            return Awaiter<Awaitable>{*this, std::move(definition)};
        }
        void Suspend(const WaitForSeconds& w);
        void Suspend(const WaitForSecondsRealtime& w);
        void Suspend(const WaitUntil& w);
        void Suspend(const NextFrame& w);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    // Hands the coroutine frame to the runner, which destroys it.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
