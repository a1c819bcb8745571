#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Input.h"
#include "engine/platform/GamepadPointer.h"
#include "engine/platform/sdl/SdlGamepads.h"

union SDL_Event;

namespace engine {

class SdlWindow;

// Turns SDL's events into the engine's frame input: mouse button 0 and the first
// finger on a touch screen are the one pointer, Escape (or a phone's back key),
// F3, F11 and the battle's keys are reported on release, so are the window's focus
// changes, and closing the window asks the application to quit. A game controller
// moves the same pointer and gives the same keys (GamepadPointer).
class SdlInput : private GamepadPointer::Output {
public:
    explicit SdlInput(const SdlWindow& window) : window_(window) {}

    void Poll(InputState& input);

private:
    struct PointerEdge {
        bool down;
        Vector2 position;
    };

    void Handle(const SDL_Event& event);
    void PushEdge(bool down, Vector2 position);
    // Where the pointer is once the queued edges and motion are applied.
    Vector2 LatestPointer(const InputState& input) const;
    void MovePointer(Vector2 position) override { moved_ = position; }
    void PointerButton(bool down, Vector2 position) override { PushEdge(down, position); }
    void ReleaseKey(KeyCode key) override;

    const SdlWindow& window_;
    // A press and its release in one frame would hide the press from code that
    // reads only the held state; edges are applied one frame each, in order.
    std::deque<PointerEdge> edges_;
    std::optional<Vector2> moved_;
    // The finger that is the pointer while it touches; others are ignored.
    std::optional<std::int64_t> finger_;
    std::bitset<kKeyCodeCount> keysReleased_;
    bool focusLost_ = false;
    bool focusGained_ = false;
    SdlGamepads gamepads_;
    GamepadPointer gamepad_;
    std::uint64_t lastPoll_ = 0;  // SDL ticks (ms) of the previous frame
};

}  // namespace engine
