#pragma once

#include <SDL.h>

namespace engine {

// Tells whether the window's shown picture may have been lost (the window was
// uncovered, shown again or resized) since it was last asked, so that a frame
// whose picture did not change is still drawn then. Watches SDL's events as they
// are queued, without taking them from the queue.
class WindowExposure {
public:
    WindowExposure();
    ~WindowExposure();
    WindowExposure(const WindowExposure&) = delete;
    WindowExposure& operator=(const WindowExposure&) = delete;

    // Whether the picture was lost since the last call (true the first time).
    bool TakeLost();

private:
    static int Watch(void* self, SDL_Event* event);

    bool lost_ = true;
};

}  // namespace engine
