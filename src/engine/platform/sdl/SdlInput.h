#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Input.h"

union SDL_Event;

namespace engine {

class SdlWindow;

// Turns SDL's events into the engine's frame input: mouse button 0 and the first
// finger on a touch screen are the one pointer, Escape (or a phone's back key),
// F3, F11 and the battle's keys are reported on release, so are the window's focus
// changes, and closing the window asks the application to quit.
class SdlInput {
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
};

}  // namespace engine
