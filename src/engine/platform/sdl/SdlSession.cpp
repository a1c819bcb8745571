#include "engine/platform/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const char* reason) {
    throw std::runtime_error(what + ": " + reason);
}

}  // namespace

SdlSession::SdlSession() {
    // Smooth scaling of sprites drawn between two raster sizes.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that focuses the window is also a tap in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as finger events; their synthetic mouse copies are dropped there.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Keep the desktop compositor: the game is not a full-screen video player.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("Could not start the video system", SDL_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        const std::string reason = IMG_GetError();
        SDL_Quit();
        Fail("Could not start the PNG loader", reason.c_str());
    }
    if (TTF_Init() != 0) {
        const std::string reason = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        Fail("Could not start the font renderer", reason.c_str());
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine
