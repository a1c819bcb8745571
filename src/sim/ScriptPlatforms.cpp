/*
 * Records pointer, key and focus input by frame, and feeds it back the same way. Both platforms
 * ignore script time until StartCounting, then advance their counter once per poll, so an event
 * recorded in frame 120 is replayed in the poll numbered 120.
 */
#include "sim/ScriptPlatforms.h"

#include <cstddef>

namespace sim {

void RecordingPlatform::StartCounting() {
    frame_ = 0;
    events_.clear();
}

void RecordingPlatform::PollInput(engine::InputState& input) {
    // Must be read before the inner poll overwrites it: a drag needs the pointer held both before
    // and after.
    const bool wasHeld = input.pointerHeld;
    inner_.PollInput(input);
    if (frame_ < 0) {
        return;
    }
    auto add = [&](InputEvent::Kind kind, engine::KeyCode key = engine::KeyCode::Escape) {
        events_.push_back({frame_, kind, input.pointerPosition, key});
    };
    if (input.pointerPressed) {
        add(InputEvent::Kind::Down);
    } else if (wasHeld && input.pointerHeld && input.pointerPosition != lastPosition_) {
        // A drag; a pointer that moves without being held changes nothing in the game.
        add(InputEvent::Kind::Move);
    }
    // Not an else branch: a press and release within one poll gives Down and then Up in the same
    // frame.
    if (input.pointerReleased) {
        add(InputEvent::Kind::Up);
    }
    for (std::size_t key = 0; key < engine::kKeyCodeCount; ++key) {
        if (input.keysReleased.test(key)) {
            add(InputEvent::Kind::Key, static_cast<engine::KeyCode>(key));
        }
    }
    if (input.focusLost) {
        add(InputEvent::Kind::FocusLost);
    }
    lastPosition_ = input.pointerPosition;
    ++frame_;
}

void ReplayPlatform::PollInput(engine::InputState& input) {
    // The inner platform polls into a copy, so its own events are processed but its pointer and
    // keys never reach the game.
    engine::InputState ignored = input;
    inner_.PollInput(ignored);
    if (frame_ < 0) {
        return;
    }
    const auto& events = script_.events;
    // Feeds everything due by this frame, in list order. Events must be sorted by frame, since a
    // later one at the front holds back those behind it.
    while (next_ < events.size() && events[next_].frame <= frame_) {
        const InputEvent& e = events[next_++];
        switch (e.kind) {
            case InputEvent::Kind::Down:
                input.pointerPosition = e.at;
                input.pointerPressed = input.pointerHeld = true;
                break;
            case InputEvent::Kind::Move:
                input.pointerPosition = e.at;
                break;
            case InputEvent::Kind::Up:
                input.pointerPosition = e.at;
                input.pointerHeld = false;
                input.pointerReleased = true;
                break;
            case InputEvent::Kind::Key:
                input.ReleaseKey(e.key);
                break;
            case InputEvent::Kind::FocusLost:
                input.focusLost = true;
                break;
        }
    }
    ++frame_;
}

}  // namespace sim
