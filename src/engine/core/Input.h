#pragma once

#include <bitset>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

// New keys go at the end: input scripts name keys, and the bit set is indexed by them.
enum class KeyCode {
    Escape,
    F3,
    F11,
    Space,
    P,
    F,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7
};
inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Digit7) + 1;

// What the platform saw since the last frame. Positions are in the 1280×720
// reference screen space, origin at the lower-left corner, y up.
struct InputState {
    bool pointerPressed = false;   // went down this frame
    bool pointerHeld = false;      // is down now
    bool pointerReleased = false;  // went up this frame
    Vector2 pointerPosition;
    // Keys released this frame.
    std::bitset<kKeyCodeCount> keysReleased;
    // The window lost or regained the keyboard focus this frame.
    bool focusLost = false;
    bool focusGained = false;

    void ReleaseKey(KeyCode key) { keysReleased.set(static_cast<std::size_t>(key)); }
    bool KeyReleased(KeyCode key) const { return keysReleased.test(static_cast<std::size_t>(key)); }

    // Clears the one-frame edges, keeping the held state and position.
    void BeginFrame() {
        pointerPressed = pointerReleased = false;
        keysReleased.reset();
        focusLost = focusGained = false;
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
    // The window lost (or regained) the focus this frame: another window took the keyboard.
    static bool FocusLost();
    static bool FocusGained();
};

}  // namespace engine
