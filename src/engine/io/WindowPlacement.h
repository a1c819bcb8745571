#pragma once

namespace engine {

// The window's size (in points, while not full screen) and whether it was full screen,
// kept in the player's preferences so that the next run opens the window the same way.
struct WindowPlacement {
    // Half the reference screen: smaller, the smallest captions stop being readable.
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;
    // Larger than any display; a value beyond it was not written by the game.
    static constexpr int kMaxSide = 16384;

    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // The stored placement, sizes held within the limits; the defaults when none is stored.
    static WindowPlacement Load();
    void Save() const;
};

}  // namespace engine
