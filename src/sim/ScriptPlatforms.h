#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "sim/InputScript.h"

namespace sim {

// Both platforms run the game at this fixed step, whatever the machine's frame
// time: the same inputs at the same frames then give the same battle.
inline constexpr float kScriptStep = 1.0f / 60.0f;

// Wraps the platform a battle runs on and writes down every input it reports, by
// frame, while the game runs at the fixed step. Drawing and sound stay the inner
// platform's.
class RecordingPlatform : public engine::Platform {
public:
    explicit RecordingPlatform(engine::Platform& inner) : inner_(inner) {}

    void PollInput(engine::InputState& input) override;
    float FrameStep() override { return kScriptStep; }
    void Draw(engine::Runtime& runtime) override { inner_.Draw(runtime); }
    engine::Mixer& mixer() override { return inner_.mixer(); }

    // Frames are counted from here on (the battle's first frame is 0).
    void StartCounting();
    const std::vector<InputEvent>& events() const { return events_; }
    // Frames polled since counting started.
    std::int64_t frame() const { return frame_; }

private:
    engine::Platform& inner_;
    std::vector<InputEvent> events_;
    std::int64_t frame_ = -1;  // not counting yet
    engine::Vector2 lastPosition_;
};

// Wraps the platform a replay is shown on (a window or headless) and feeds the
// script's inputs at their frames instead of the player's, at the fixed step. The
// inner platform still polls its own input, so a window stays responsive and can
// be closed, but its pointer and keys are ignored.
class ReplayPlatform : public engine::Platform {
public:
    ReplayPlatform(engine::Platform& inner, const InputScript& script)
        : inner_(inner), script_(script) {}

    void PollInput(engine::InputState& input) override;
    float FrameStep() override { return kScriptStep; }
    void Draw(engine::Runtime& runtime) override { inner_.Draw(runtime); }
    engine::Mixer& mixer() override { return inner_.mixer(); }

    void StartCounting() { frame_ = 0; }
    // Every input has been fed and the end frame reached.
    bool finished() const { return frame_ >= script_.endFrame; }
    std::int64_t frame() const { return frame_; }

private:
    engine::Platform& inner_;
    const InputScript& script_;
    std::size_t next_ = 0;
    std::int64_t frame_ = -1;
};

}  // namespace sim
