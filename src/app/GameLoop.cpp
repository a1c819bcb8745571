/*
 * Steps the runtime frame by frame, checking the stop conditions around each step and recording
 * what the frame cost. CPU time is recorded on every run, while elapsed time is recorded here only
 * without a window.
 */
#include "GameLoop.h"

#include <chrono>
#include <iostream>

#include "ProcessUsage.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace app {

namespace {
constexpr std::size_t kHeadlessFramesTimed = std::size_t{1} << 18;
}

GameLoop::GameLoop(engine::Runtime& runtime, engine::SdlPlatform* window)
    : runtime_(runtime),
      window_(window),
      headlessStats_(kHeadlessFramesTimed),
      processCpuStats_(kHeadlessFramesTimed) {}

void GameLoop::Run(const LaunchArguments& arguments) {
    using Clock = std::chrono::steady_clock;
    bool screenshotRequested = false;
    for (int frame = 0; !engine::Application::quitRequested(); ++frame) {
        // Tested before the frame runs, so a budget of 3 runs frames 0, 1 and 2 and then stops.
        if (arguments.frames && frame >= *arguments.frames) {
            break;
        }
        // The flag makes this a single request, although the time condition stays true on later
        // frames. A window must exist here.
        if (arguments.screenshot && !screenshotRequested &&
            runtime_.clock().unscaledTime >= arguments.screenshotAfter) {
            window_->RequestScreenshot(*arguments.screenshot);
            screenshotRequested = true;
        }
        const Clock::time_point start = Clock::now();
        const double cpuAtStart = ProcessUsage::CpuMilliseconds();
        runtime_.RunFrame();
        processCpuStats_.Add(static_cast<float>(ProcessUsage::CpuMilliseconds() - cpuAtStart));
        if (window_ == nullptr) {
            headlessStats_.Add(
                std::chrono::duration<float, std::milli>(Clock::now() - start).count());
        }
        // Frames go on until the window reports a result, since the request alone does not finish
        // the picture.
        if (screenshotRequested && ScreenshotFinished()) {
            break;
        }
    }
}

bool GameLoop::ScreenshotFinished() {
    // An empty result means still pending; true or false both count as finished, and false also
    // sets the failing exit status.
    const std::optional<bool> saved = window_->screenshotSaved();
    if (saved && !*saved) {
        std::cerr << "velmora: the screenshot could not be written (see the log above)\n";
        engine::Application::Quit(1);
    }
    return saved.has_value();
}

const engine::FrameStats& GameLoop::frameStats() const {
    return window_ != nullptr ? window_->runStats() : headlessStats_;
}

}  // namespace app
