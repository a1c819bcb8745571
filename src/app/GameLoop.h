#pragma once

#include "LaunchArguments.h"
#include "engine/platform/sdl/FrameStats.h"

namespace engine {
class Runtime;
class SdlPlatform;
}  // namespace engine

namespace app {

// Runs frames until the game quits or the command line's limit is reached: the
// --frames budget, or the frame that took the --screenshot. A screenshot that
// cannot be written makes the run quit with status 1.
class GameLoop {
public:
    // window is null on the headless platform.
    GameLoop(engine::Runtime& runtime, engine::SdlPlatform* window);

    void Run(const LaunchArguments& arguments);
    // The window times its own frames (without the wait for the next one); the
    // headless platform's frames are timed here.
    const engine::FrameStats& frameStats() const;
    // The CPU time of the whole process (all its threads) from one frame's start to
    // the next: what a frame costs, the renderer's own threads included.
    const engine::FrameStats& processCpuStats() const { return processCpuStats_; }

private:
    bool ScreenshotFinished();

    engine::Runtime& runtime_;
    engine::SdlPlatform* window_;
    engine::FrameStats headlessStats_;
    engine::FrameStats processCpuStats_;
};

}  // namespace app
