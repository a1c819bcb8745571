/*
 * Opens and closes SDL game controllers as they come and go, and forwards their buttons and left
 * stick to one GamepadPointer, which writes its results to the output passed in. Handle is the
 * single entry point for events; its return value tells the caller whether the event is used up.
 * The controllers share that pointer, so it is told of a disconnection when the last of them has
 * gone.
 */
#include "engine/platform/sdl/SdlGamepads.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Buttons without a counterpart give nullopt; Handle then forwards nothing but still claims the
// event.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// SDL's axis runs from -32768 to 32767, so full deflection gives 1.0 one way and a hair beyond
// -1.0 the other.
float AxisValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / 32767.0f;
}

}  // namespace

SdlGamepads::SdlGamepads() {
    // Controllers already plugged in arrive as added events, like those plugged in later.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("Game controllers are off: ") + SDL_GetError());
    }
}

SdlGamepads::~SdlGamepads() {
    // The controllers must be closed while their subsystem is still running.
    for (const auto& [id, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Handle(const SDL_Event& event, GamepadPointer& pointer,
                         GamepadPointer::Output& output) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event "which" is a device index, while removal and axis events carry the
            // instance id. The map therefore needs the id looked up from the opened controller.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                // A controller that is announced twice is already in the map; closing here gives
                // back the extra reference that the second open took.
                if (!open_.emplace(id, controller).second) {
                    SDL_GameControllerClose(controller);
                } else {
                    const char* name = SDL_GameControllerName(controller);
                    Debug::Log(std::string("Game controller connected: ") +
                               (name != nullptr ? name : "unnamed"));
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = open_.find(event.cdevice.which); found != open_.end()) {
                SDL_GameControllerClose(found->second);
                open_.erase(found);
                Debug::Log("Game controller disconnected");
                if (open_.empty()) {
                    pointer.Disconnected(output);
                }
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<GamepadButton> button = ButtonOf(event.cbutton.button)) {
                pointer.Button(*button, event.type == SDL_CONTROLLERBUTTONDOWN, output);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // An axis event reports one axis, but the pointer needs the whole vector, so both are
            // read afresh from the controller. Other axes are claimed and ignored.
            if (const auto found = open_.find(event.caxis.which);
                found != open_.end() && (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                                         event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
                // SDL's y grows downwards; the reference screen's upwards.
                pointer.Stick({AxisValue(found->second, SDL_CONTROLLER_AXIS_LEFTX),
                               -AxisValue(found->second, SDL_CONTROLLER_AXIS_LEFTY)});
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
