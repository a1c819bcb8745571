/*
 * Builds the SDL front end and runs its half of each frame. PollInput shows the picture submitted
 * by the previous Draw, then reads input; Draw records world, canvases and overlay, submits the
 * result if it was drawn, stores the statistics and waits out the frame. The two share
 * frameStart_, from which both the step and the frame time are measured, and pictureWaiting_,
 * which says that a submitted picture has yet to be presented.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <system_error>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/platform/sdl/CanvasDrawer.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "engine/platform/sdl/SdlSession.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/StatsOverlay.h"
#include "engine/platform/sdl/TextRenderer.h"
#include "engine/platform/sdl/TextureAtlas.h"
#include "engine/platform/sdl/TextureCache.h"
#include "engine/platform/sdl/WindowExposure.h"
#include "engine/platform/sdl/WorldDrawer.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Behind the world where no sprite covers it.
constexpr Color kBackground{0.09f, 0.11f, 0.14f, 1.0f};
// Two seconds at 60 frames a second for the overlay.
constexpr std::size_t kRecentFrames = 120;
// 262,144 frames, which at 60 a second is about 4,369 seconds, or nearly 73 minutes.
constexpr std::size_t kRunFrames = std::size_t{1} << 18;
}  // namespace

// Many members take references to earlier ones, so the declaration order in the class must keep
// each after those it uses: the window before the painter and atlas, the atlas before the texture
// cache and text.
SdlPlatform::SdlPlatform()
    : session_(std::make_unique<SdlSession>()),
      window_(std::make_unique<SdlWindow>()),
      mixer_(std::make_unique<SdlMixer>()),
      input_(std::make_unique<SdlInput>(*window_)),
      painter_(std::make_unique<Painter>(*window_, kBackground)),
      atlas_(std::make_unique<TextureAtlas>(window_->renderer())),
      textures_(std::make_unique<TextureCache>(*atlas_)),
      text_(std::make_unique<TextRenderer>(*atlas_)),
      world_(std::make_unique<WorldDrawer>(*painter_, *textures_, *text_)),
      canvases_(std::make_unique<CanvasDrawer>(*painter_, *textures_, *text_)),
      overlay_(std::make_unique<StatsOverlay>(*painter_, *text_)),
      exposure_(std::make_unique<WindowExposure>()),
      recentStats_(kRecentFrames),
      runStats_(kRunFrames),
      pixelStats_(kRunFrames) {
    Debug::Log("Window open, drawing with the " + window_->rendererName() + " renderer");
}

// Members go in reverse order: textures and fonts before the renderer, the
// renderer before SDL itself.
SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::PollInput(InputState& input) {
    const Clock::time_point now = Clock::now();
    // The step spans two PollInput calls and so includes the pacer's wait; the first call has
    // nothing to measure from and gives 0.
    frameStep_ = frameStart_ ? std::chrono::duration<float>(now - *frameStart_).count() : 0.0f;
    frameStart_ = now;
    // Clearing the flag as it is read keeps a picture from being presented twice when the next
    // Draw finds nothing new.
    if (std::exchange(pictureWaiting_, false)) {
        window_->Present();
    }
    input_->Poll(input);
    if (input.KeyReleased(KeyCode::F11)) {
        window_->ToggleFullscreen();
    }
    if (input.KeyReleased(KeyCode::F3)) {
        overlay_->Toggle();
    }
}

float SdlPlatform::FrameStep() {
    return frameStep_;
}

Mixer& SdlPlatform::mixer() {
    return *mixer_;
}

std::string SdlPlatform::rendererName() const {
    return window_->rendererName();
}

void SdlPlatform::Draw(Runtime& runtime) {
    painter_->BeginFrame();
    painter_->ClipTo(std::nullopt);
    world_->Draw(runtime);
    canvases_->Draw(runtime.subsystem<EventSystem>());
    overlay_->Draw(recentStats_);
    // A picture that did not change is not drawn or shown again: the window keeps
    // showing it, unless it was lost or is to be read.
    const bool mustDraw = exposure_->TakeLost() || screenshotFile_.has_value();
    const bool drawn = painter_->Finish(atlas_->writes(), mustDraw);
    atlas_->ForgetWrites();
    // The picture is read before Submit hands it over.
    if (screenshotFile_) {
        TakeScreenshot();
    }
    if (drawn) {
        window_->Submit();
        pictureWaiting_ = true;
    }
    pixelStats_.Add(static_cast<float>(painter_->pixelsShaded()));
    text_->EndFrame();
    // Without an earlier PollInput there is no start time, so no frame time is recorded.
    if (frameStart_) {
        const float milliseconds =
            std::chrono::duration<float, std::milli>(Clock::now() - *frameStart_).count();
        recentStats_.Add(milliseconds);
        runStats_.Add(milliseconds);
    }
    // Waiting comes after the measurement, which keeps idle time out of the frame times.
    pacer_.Wait(Application::targetFrameRate());
}

// Counts the 16:9 game area without its bars: a 1920×1200 output gives 1920 × 1080 = 2,073,600.
double SdlPlatform::screenPixels() const {
    const SDL_FRect area = painter_->mapping().area();
    return static_cast<double>(area.w) * area.h;
}

void SdlPlatform::RequestScreenshot(std::filesystem::path file) {
    screenshotFile_ = std::move(file);
    // Forgets the previous result, so an old success is not taken for this request's.
    screenshotSaved_.reset();
}

void SdlPlatform::TakeScreenshot() {
    // Taking the request out makes it good for one attempt, even if saving fails.
    const std::filesystem::path file = *std::exchange(screenshotFile_, std::nullopt);
    if (file.has_parent_path()) {
        std::error_code error;
        // With an error_code a folder that cannot be created does not throw, and the save is still
        // tried.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    screenshotSaved_ = window_->SaveScreenshot(file);
    if (*screenshotSaved_) {
        Debug::Log("Screenshot written to " + file.string());
    }
}

}  // namespace engine
