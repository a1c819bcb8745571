#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { Escape, F3, F11 };

// What the platform saw since the last frame. Positions are in the 1280×720
// reference screen space, origin at the lower-left corner, y up.
struct InputState {
    bool pointerPressed = false;   // went down this frame
    bool pointerHeld = false;      // is down now
    bool pointerReleased = false;  // went up this frame
    Vector2 pointerPosition;
    bool escapeReleased = false;
    bool f3Released = false;
    bool f11Released = false;

    // Clears the one-frame edges, keeping the held state and position.
    void BeginFrame() {
        pointerPressed = pointerReleased = false;
        escapeReleased = f3Released = f11Released = false;
    }
};

// Read-only view of this frame's input for game code.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
