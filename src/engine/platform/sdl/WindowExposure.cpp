/*
 * Registers a callback for SDL events that raises a flag when a window is exposed, shown, restored
 * or resized; TakeLost reads and clears it.
 */
#include "engine/platform/sdl/WindowExposure.h"

#include <utility>

namespace engine {

WindowExposure::WindowExposure() {
    SDL_AddEventWatch(&WindowExposure::Watch, this);
}

WindowExposure::~WindowExposure() {
    // SDL finds the watch by this same function and pointer; left registered, it would write to a
    // destroyed object.
    SDL_DelEventWatch(&WindowExposure::Watch, this);
}

bool WindowExposure::TakeLost() {
    return std::exchange(lost_, false);
}

int WindowExposure::Watch(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                static_cast<WindowExposure*>(self)->lost_ = true;
                break;
            default:
                break;
        }
    }
    return 1;  // the event stays in the queue
}

}  // namespace engine
