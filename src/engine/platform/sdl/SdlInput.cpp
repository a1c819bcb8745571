/*
 * Collects SDL events between frames and hands them to the engine as one InputState per Poll.
 * Mouse, first finger and game controller all feed the same queue of press and release edges and
 * the same latest motion, while key releases and focus changes gather in flags. Poll first drains
 * SDL's events, then advances the controller's pointer, and then gives out at most one edge and
 * clears the flags. Positions are converted to reference space on arrival.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/io/Application.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

namespace {

// The number row and the keypad both buy cards.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_p:
            return KeyCode::P;
        case SDLK_f:
            return KeyCode::F;
        default:
            break;
    }
    // Relies on Digit1 to Digit7 being consecutive, as SDL's codes are: SDLK_3 is SDLK_1 + 2 and
    // so becomes Digit1 + 2.
    if (key >= SDLK_1 && key <= SDLK_7) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (key - SDLK_1));
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_7) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (key - SDLK_KP_1));
    }
    return std::nullopt;
}

}  // namespace

void SdlInput::Poll(InputState& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Controller events stop here; the rest go to the mouse, touch, key and window handling.
        if (!gamepads_.Handle(event, gamepad_, *this)) {
            Handle(event);
        }
    }
    // Real time, capped so that a stalled frame does not fling the pointer.
    const std::uint64_t now = SDL_GetTicks64();
    // The first poll has no earlier time and counts as 0 seconds; later a 16 ms gap gives 0.016
    // and a 250 ms stall gives 0.1.
    const float seconds =
        lastPoll_ == 0 ? 0.0f : std::min(0.1f, static_cast<float>(now - lastPoll_) / 1000.0f);
    lastPoll_ = now;
    // Runs before the queue is read, so an edge or motion it produces can still take effect in
    // this frame.
    gamepad_.Advance(seconds, LatestPointer(input), *this);
    // A click that starts and ends between two polls takes two frames: the first sets pressed and
    // held, the second clears held and sets released.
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
    // Taking the value and clearing it together reports each release in one frame; two releases of
    // a key before a poll count as one.
    input.keysReleased = std::exchange(keysReleased_, {});
    input.focusLost = std::exchange(focusLost_, false);
    input.focusGained = std::exchange(focusGained_, false);
}

// Pending motion wins because PushEdge drops older motion, so whatever is in moved_ came after the
// last queued edge.
Vector2 SdlInput::LatestPointer(const InputState& input) const {
    if (moved_) {
        return *moved_;
    }
    return edges_.empty() ? input.pointerPosition : edges_.back().position;
}

void SdlInput::ReleaseKey(KeyCode key) {
    keysReleased_.set(static_cast<std::size_t>(key));
}

void SdlInput::PushEdge(bool down, Vector2 position) {
    edges_.push_back({down, position});
    // The edge carries its own position; motion from before it would pull the pointer back once
    // the queue is empty.
    moved_.reset();
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also sends touches as mouse events; without this test a tap would be queued
            // twice, here and as a finger.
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
            // Finger coordinates are fractions of the window, so 0.5 in a window 800 wide becomes
            // 400 before the conversion.
            const Vector2 size = window_.windowSize();
            const Vector2 position =
                window_.WindowToReference({event.tfinger.x * size.x, event.tfinger.y * size.y});
            // A second finger fails both this test and the id comparison below, so it cannot move
            // or release the pointer.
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
            if (const std::optional<KeyCode> key = KeyOf(event.key.keysym.sym)) {
                keysReleased_.set(static_cast<std::size_t>(*key));
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focusLost_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focusGained_ = true;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
