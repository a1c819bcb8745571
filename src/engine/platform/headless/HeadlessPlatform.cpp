/*
 * Plays a queue of scripted input, at most one event a poll, into the frame's InputState. Pointer,
 * key and focus events set its fields directly; controller events go to the gamepad, which answers
 * through an InputWriter on the same state. Each poll ends by advancing the gamepad by the fixed
 * step, whether or not an event was waiting.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Runtime.h"

namespace engine {

void HeadlessPlatform::QueuePointerDown(Vector2 screen) {
    events_.push_back({Event::Kind::Down, screen});
}
void HeadlessPlatform::QueuePointerUp(Vector2 screen) {
    events_.push_back({Event::Kind::Up, screen});
}
void HeadlessPlatform::QueuePointerMove(Vector2 screen) {
    events_.push_back({Event::Kind::Move, screen});
}
void HeadlessPlatform::QueueKeyUp(KeyCode key) {
    events_.push_back({Event::Kind::KeyUp, {}, key});
}
void HeadlessPlatform::QueueFocus(bool gained) {
    events_.push_back({gained ? Event::Kind::FocusGained : Event::Kind::FocusLost, {}});
}

void HeadlessPlatform::QueueGamepadButton(GamepadButton button, bool down) {
    // The key only fills the place before the button; Apply does not read it for these kinds.
    events_.push_back({down ? Event::Kind::GamepadButtonDown : Event::Kind::GamepadButtonUp,
                       {},
                       KeyCode::Escape,
                       button});
}
void HeadlessPlatform::QueueGamepadStick(Vector2 tilt) {
    events_.push_back({Event::Kind::GamepadStick, tilt});
}
void HeadlessPlatform::QueueGamepadRemoved() {
    events_.push_back({Event::Kind::GamepadRemoved, {}});
}

namespace {

// The controller's pointer and keys, straight into this frame's input.
class InputWriter : public GamepadPointer::Output {
public:
    explicit InputWriter(InputState& input) : input_(input) {}
    void MovePointer(Vector2 position) override { input_.pointerPosition = position; }
    void PointerButton(bool down, Vector2 position) override {
        input_.pointerPosition = position;
        input_.pointerHeld = down;
        (down ? input_.pointerPressed : input_.pointerReleased) = true;
    }
    void ReleaseKey(KeyCode key) override { input_.ReleaseKey(key); }

private:
    InputState& input_;
};

}  // namespace

// One queued event per frame, so a press and its release land in different
// frames as they would from a real hand; a tilted stick moves the pointer every frame.
void HeadlessPlatform::PollInput(InputState& input) {
    if (!events_.empty()) {
        // A copy, since pop_front destroys the element that front refers to.
        const Event e = events_.front();
        events_.pop_front();
        Apply(e, input);
    }
    InputWriter writer(input);
    // Comes after the event, so a tilt queued for this frame already moves the pointer: full tilt
    // to the right at a step of 1/60 s gives 900 / 60 = 15 pixels. It also records the pointer's
    // place, which is where a later A press lands.
    gamepad_.Advance(step_, input.pointerPosition, writer);
}

void HeadlessPlatform::Apply(const Event& e, InputState& input) {
    InputWriter writer(input);
    switch (e.kind) {
        case Event::Kind::Down:
            input.pointerPosition = e.position;
            input.pointerPressed = input.pointerHeld = true;
            break;
        case Event::Kind::Up:
            input.pointerPosition = e.position;
            input.pointerHeld = false;
            input.pointerReleased = true;
            break;
        case Event::Kind::Move:
            input.pointerPosition = e.position;
            break;
        case Event::Kind::KeyUp:
            input.ReleaseKey(e.key);
            break;
        case Event::Kind::FocusLost:
            input.focusLost = true;
            break;
        case Event::Kind::FocusGained:
            input.focusGained = true;
            break;
        case Event::Kind::GamepadButtonDown:
        case Event::Kind::GamepadButtonUp:
            // Both kinds share this call; the comparison turns the kind into down or up.
            gamepad_.Button(e.button, e.kind == Event::Kind::GamepadButtonDown, writer);
            break;
        case Event::Kind::GamepadStick:
            gamepad_.Stick(e.position);
            break;
        case Event::Kind::GamepadRemoved:
            // Given the writer so that an A still held shows up as a release in this frame.
            gamepad_.Disconnected(writer);
            break;
    }
}

// A press and its release queued together need two polled frames to play out; a count of zero or
// less runs none.
void RunFrames(Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime.RunFrame();
    }
}

}  // namespace engine
