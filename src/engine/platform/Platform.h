#pragma once

namespace engine {

class Mixer;
class Runtime;
struct InputState;

// What the engine needs from the machine it runs on. Two implementations: the
// headless one for tests and tools, and the SDL window.
class Platform {
public:
    virtual ~Platform() = default;
    // Step 1 of a frame: report pointer and key changes since the last frame.
    virtual void PollInput(InputState& input) = 0;
    // Real seconds since the previous frame (the Runtime clamps it).
    virtual float FrameStep() = 0;
    // Step 11 of a frame: draw the world and the canvases.
    virtual void Draw(Runtime& runtime) = 0;
    virtual Mixer& mixer() = 0;
};

}  // namespace engine
