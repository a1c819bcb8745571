#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/FrameStats.h"

namespace engine {

class CanvasDrawer;
class Painter;
class SdlInput;
class SdlMixer;
class SdlSession;
class SdlWindow;
class StatsOverlay;
class TextRenderer;
class TextureAtlas;
class TextureCache;
class WindowExposure;
class WorldDrawer;

// The desktop front end: a 1280×720 window titled "Velmora" (resizable,
// letterboxed to 16:9, F11 for full screen, high-DPI aware) that draws the world
// and the canvases each frame at the target frame rate, reads mouse and touch as
// the pointer, and plays sound through SDL_mixer. Closing the window asks the
// application to quit, so the game's own quit path runs. F3 shows frame times.
//
// A picture the same as the one shown is neither drawn nor shown again, unless
// the window lost it or a screenshot is due.
//
// A frame's picture is handed to the renderer at the end of the frame and shown
// at the start of the next one, so that a software renderer's threads fill it in
// while the game waits for the next frame, as a GPU would. A frame's time runs
// from showing the previous picture, through input and the update, to handing
// over its own; the wait for the next frame is not part of it.
class SdlPlatform : public Platform {
public:
    // Throws std::runtime_error, with the reason, when there is no display.
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void PollInput(InputState& input) override;
    float FrameStep() override;
    void Draw(Runtime& runtime) override;
    Mixer& mixer() override;

    // The next Draw also writes its picture to this PNG file (folders created).
    void RequestScreenshot(std::filesystem::path file);
    // Whether the requested screenshot was written; nothing until it was tried.
    std::optional<bool> screenshotSaved() const { return screenshotSaved_; }

    // Frame times of the whole run (its last 72 minutes at 60 frames a second).
    const FrameStats& runStats() const { return runStats_; }
    // Output pixels shaded per frame over the same frames, and the window's own
    // pixel count to compare them with.
    const FrameStats& pixelStats() const { return pixelStats_; }
    double screenPixels() const;
    std::string rendererName() const;

private:
    using Clock = std::chrono::steady_clock;

    void TakeScreenshot();

    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlMixer> mixer_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<WorldDrawer> world_;
    std::unique_ptr<CanvasDrawer> canvases_;
    std::unique_ptr<StatsOverlay> overlay_;
    std::unique_ptr<WindowExposure> exposure_;

    FramePacer pacer_;
    FrameStats recentStats_;
    FrameStats runStats_;
    FrameStats pixelStats_;
    std::optional<Clock::time_point> frameStart_;
    bool pictureWaiting_ = false;
    float frameStep_ = 0.0f;
    std::optional<std::filesystem::path> screenshotFile_;
    std::optional<bool> screenshotSaved_;
};

}  // namespace engine
