#include "engine/platform/GamepadPointer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The reference screen that input positions are in (Input.h).
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;
}  // namespace

void GamepadPointer::Button(GamepadButton button, bool down, Output& output) {
    switch (button) {
        case GamepadButton::A:
            // A repeated press (two controllers) is one tap.
            if (down != aHeld_) {
                aHeld_ = down;
                output.PointerButton(down, position_);
            }
            break;
        case GamepadButton::B:
            if (!down) {
                output.ReleaseKey(KeyCode::Escape);
            }
            break;
        case GamepadButton::Start:
            if (!down) {
                output.ReleaseKey(KeyCode::P);
            }
            break;
        case GamepadButton::DpadUp:
            up_ = down;
            break;
        case GamepadButton::DpadDown:
            down_ = down;
            break;
        case GamepadButton::DpadLeft:
            left_ = down;
            break;
        case GamepadButton::DpadRight:
            right_ = down;
            break;
    }
}

void GamepadPointer::Stick(Vector2 tilt) {
    stick_ = tilt;
}

void GamepadPointer::Disconnected(Output& output) {
    stick_ = {};
    up_ = down_ = left_ = right_ = false;
    if (aHeld_) {
        aHeld_ = false;
        output.PointerButton(false, position_);
    }
}

// The d-pad when held, else the stick past its dead zone; full speed at full tilt.
Vector2 GamepadPointer::Direction() const {
    const Vector2 pad{(right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f),
                      (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f)};
    if (pad.x != 0.0f || pad.y != 0.0f) {
        const float length = std::sqrt(pad.x * pad.x + pad.y * pad.y);
        return {pad.x / length, pad.y / length};
    }
    const float tilt = std::min(1.0f, std::sqrt(stick_.x * stick_.x + stick_.y * stick_.y));
    if (tilt < kDeadZone) {
        return {};
    }
    // From zero at the dead zone's edge, so the pointer never jumps when the stick leaves it.
    const float scale = (tilt - kDeadZone) / (1.0f - kDeadZone) / tilt;
    return {stick_.x * scale, stick_.y * scale};
}

void GamepadPointer::Advance(float seconds, Vector2 pointer, Output& output) {
    position_ = pointer;
    const Vector2 direction = Direction();
    if (direction.x == 0.0f && direction.y == 0.0f) {
        return;
    }
    position_ = {std::clamp(pointer.x + direction.x * kSpeed * seconds, 0.0f, kScreenWidth),
                 std::clamp(pointer.y + direction.y * kSpeed * seconds, 0.0f, kScreenHeight)};
    output.MovePointer(position_);
}

}  // namespace engine
