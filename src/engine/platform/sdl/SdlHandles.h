#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// Owning handles for SDL objects that the front end keeps.
struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Uploads a surface as a blended texture; null (and logged) when the renderer refuses.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
