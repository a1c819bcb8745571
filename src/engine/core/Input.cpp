/*
 * Answers game code's input queries from the InputState held by the current Runtime; nothing is
 * stored here, so calls see the same answer until that state changes.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

namespace engine {

// Only the primary pointer exists (mouse button 0 or a touch).
bool Input::GetMouseButtonDown(int button) {
    // Any button but 0 reads false before the Runtime is even asked.
    return button == 0 && Runtime::Current().input().pointerPressed;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Runtime::Current().input().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Runtime::Current().input().pointerReleased;
}
Vector2 Input::mousePosition() {
    return Runtime::Current().input().pointerPosition;
}

bool Input::GetKeyUp(KeyCode key) {
    return Runtime::Current().input().KeyReleased(key);
}
bool Input::FocusLost() {
    return Runtime::Current().input().focusLost;
}
bool Input::FocusGained() {
    return Runtime::Current().input().focusGained;
}

}  // namespace engine
