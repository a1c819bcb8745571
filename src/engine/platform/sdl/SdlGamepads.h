#pragma once

#include <map>

#include "engine/platform/GamepadPointer.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The game controllers plugged in, opened as they arrive and closed as they leave
// (hot-plugging), with their events turned into the GamepadPointer's.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a controller's.
    bool Handle(const SDL_Event& event, GamepadPointer& pointer, GamepadPointer::Output& output);

private:
    // By joystick instance id, the id that the controller's events carry.
    std::map<int, _SDL_GameController*> open_;
};

}  // namespace engine
