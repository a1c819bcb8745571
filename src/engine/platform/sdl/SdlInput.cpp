#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <utility>

#include "engine/io/Application.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

void SdlInput::Poll(InputState& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
    if (!edges_.empty()) {
        const PointerEdge edge = edges_.front();
        edges_.pop_front();
        input.pointerPosition = edge.position;
        if (edge.down) {
            input.pointerPressed = input.pointerHeld = true;
        } else {
            input.pointerHeld = false;
            input.pointerReleased = true;
        }
    } else if (moved_) {
        // Only motion after the last edge is kept, so it waits for the edges to drain.
        input.pointerPosition = *std::exchange(moved_, std::nullopt);
    }
    input.escapeReleased = std::exchange(escapeReleased_, false);
    input.f3Released = std::exchange(f3Released_, false);
    input.f11Released = std::exchange(f11Released_, false);
}

void SdlInput::PushEdge(bool down, Vector2 position) {
    edges_.push_back({down, position});
    moved_.reset();
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                PushEdge(event.type == SDL_MOUSEBUTTONDOWN,
                         window_.WindowToReference({static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y)}));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                moved_ = window_.WindowToReference(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Vector2 size = window_.windowSize();
            const Vector2 position =
                window_.WindowToReference({event.tfinger.x * size.x, event.tfinger.y * size.y});
            if (event.type == SDL_FINGERDOWN && !finger_) {
                finger_ = event.tfinger.fingerId;
                PushEdge(true, position);
            } else if (finger_ == event.tfinger.fingerId) {
                if (event.type == SDL_FINGERUP) {
                    finger_.reset();
                    PushEdge(false, position);
                } else {
                    moved_ = position;
                }
            }
            break;
        }
        case SDL_KEYUP:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    escapeReleased_ = true;
                    break;
                case SDLK_F3:
                    f3Released_ = true;
                    break;
                case SDLK_F11:
                    f11Released_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
