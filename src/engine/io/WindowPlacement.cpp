/*
 * Stores the window's size and mode as three integer settings and reads them back.
 */
#include "engine/io/WindowPlacement.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"

namespace engine {

namespace {
constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kFullscreen = "window_fullscreen";
}  // namespace

WindowPlacement WindowPlacement::Load() {
    const WindowPlacement defaults;
    WindowPlacement placement;
    // A missing key gives the default; a stored width of 100 becomes 640, and 99999 becomes 16384.
    placement.width = std::clamp(PlayerPrefs::GetInt(kWidth, defaults.width), kMinWidth, kMaxSide);
    placement.height =
        std::clamp(PlayerPrefs::GetInt(kHeight, defaults.height), kMinHeight, kMaxSide);
    placement.fullscreen = PlayerPrefs::GetInt(kFullscreen, 0) != 0;
    return placement;
}

void WindowPlacement::Save() const {
    PlayerPrefs::SetInt(kWidth, width);
    PlayerPrefs::SetInt(kHeight, height);
    // PlayerPrefs has no boolean type, so the mode is kept as 1 or 0.
    PlayerPrefs::SetInt(kFullscreen, fullscreen ? 1 : 0);
    PlayerPrefs::Save();
}

}  // namespace engine
