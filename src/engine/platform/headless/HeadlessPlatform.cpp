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

// One queued event per frame, so a press and its release land in different
// frames as they would from a real hand.
void HeadlessPlatform::PollInput(InputState& input) {
    if (events_.empty()) {
        return;
    }
    const Event e = events_.front();
    events_.pop_front();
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
    }
}

void RunFrames(Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime.RunFrame();
    }
}

}  // namespace engine
