/*
 * Copies a surface into a texture and sets alpha blending, whatever blend mode the surface
 * carried; the surface stays the caller's to free.
 */
#include "engine/platform/sdl/SdlHandles.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture == nullptr) {
        Debug::LogError(std::string("Could not create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
