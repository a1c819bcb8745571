#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/WindowPlacement.h"
#include "engine/platform/sdl/ScreenMapping.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// The game's window and its renderer. It shows the 1280×720 reference screen
// letterboxed at any window size, in the display's real pixels on high-DPI screens.
// It opens at the size and in the full-screen state of the last run.
// Throws std::runtime_error when neither can be created.
class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    std::string rendererName() const;
    // Valid from FollowSize to the next resize.
    const ScreenMapping& mapping() const { return mapping_; }

    // Follows the window's current size; due before each frame's drawing.
    void FollowSize();
    // Writes what was drawn this frame to a PNG file; call before Submit.
    bool SaveScreenshot(const std::filesystem::path& file) const;
    // Hands what was drawn this frame to the renderer, which may go on
    // rasterising it on threads of its own; Present then shows it.
    void Submit();
    void Present();

    void ToggleFullscreen();
    // A mouse or touch position in window coordinates (points, y down) in the
    // reference space (y up).
    Vector2 WindowToReference(Vector2 windowPoint) const;
    // The window's size in points, for touch positions that SDL gives as fractions.
    Vector2 windowSize() const;

private:
    void SetIcon();

    bool isFullscreen() const;

    // As the last run left it; saved again when the window closes.
    WindowPlacement placement_ = WindowPlacement::Load();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // glFlush of an OpenGL renderer: it starts the rasteriser without waiting.
    void (*flushGl_)() = nullptr;
    ScreenMapping mapping_;
};

}  // namespace engine
