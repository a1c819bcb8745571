#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

// The part of a texture that holds one image: a sprite raster in an atlas page,
// or a whole texture of its own.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    SDL_Rect pixels{};
    Vector2 uvMin;  // texture fractions of the image's top-left corner
    Vector2 uvMax;  // and of its bottom-right corner

    // The texture coordinate of a point of the image given in fractions of it
    // (0, 0 top-left; 1, 1 bottom-right).
    Vector2 Uv(Vector2 fraction) const {
        return {uvMin.x + (uvMax.x - uvMin.x) * fraction.x,
                uvMin.y + (uvMax.y - uvMin.y) * fraction.y};
    }
};

}  // namespace engine
