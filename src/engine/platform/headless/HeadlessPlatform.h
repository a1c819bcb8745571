#pragma once

#include <deque>

#include "engine/audio/Mixer.h"
#include "engine/core/Input.h"
#include "engine/platform/GamepadPointer.h"
#include "engine/platform/Platform.h"

namespace engine {

// No window, no sound device: frames advance by a fixed step and input comes
// from what a test or tool queues for the coming frames.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(float step = 1.0f / 60.0f) : step_(step) {}

    void PollInput(InputState& input) override;
    float FrameStep() override { return step_; }
    void Draw(Runtime&) override {}
    Mixer& mixer() override { return mixer_; }

    RecordingMixer& recordingMixer() { return mixer_; }
    const RecordingMixer& recordingMixer() const { return mixer_; }
    void SetStep(float step) { step_ = step; }
    float step() const { return step_; }

    // Input for the next polled frame; each call queues one frame's worth.
    void QueuePointerDown(Vector2 screen);
    void QueuePointerUp(Vector2 screen);
    void QueuePointerMove(Vector2 screen);
    void QueueKeyUp(KeyCode key);
    // The window losing (or regaining) the keyboard focus, as another window takes it.
    void QueueFocus(bool gained);
    // A game controller's button, its left stick's tilt (y up), or its unplugging.
    void QueueGamepadButton(GamepadButton button, bool down);
    void QueueGamepadStick(Vector2 tilt);
    void QueueGamepadRemoved();

private:
    struct Event {
        enum class Kind {
            Down,
            Up,
            Move,
            KeyUp,
            FocusLost,
            FocusGained,
            GamepadButtonDown,
            GamepadButtonUp,
            GamepadStick,
            GamepadRemoved
        } kind;
        Vector2 position;  // or the stick's tilt
        KeyCode key = KeyCode::Escape;
        GamepadButton button = GamepadButton::A;
    };
    void Apply(const Event& event, InputState& input);

    float step_;
    RecordingMixer mixer_;
    std::deque<Event> events_;
    GamepadPointer gamepad_;
};

// Runs the given number of frames of the current Runtime.
void RunFrames(Runtime& runtime, int frames);

}  // namespace engine
