#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/SvgImage.h"

namespace engine {

// Every sprite texture of the run, by sprite name: assets/sprites/<name>.svg
// rasterised at the size it is drawn (one raster per size step, kept for the
// run), or <name>.png as it is. A sprite that cannot be found draws as a magenta
// checker, and its name is logged once.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer);

    // The sprite's own size in pixels: the size its SVG declares, or the PNG's.
    Vector2 SpriteSize(const std::string& name);
    // A texture showing the sprite that is crisp when drawn at this many output
    // pixels. Never null.
    SDL_Texture* Get(const std::string& name, Vector2 drawnPixels);
    // The soft round dot that particles without a sprite show.
    SDL_Texture* particleDot() const { return particleDot_.get(); }

  private:
    struct Sprite {
        std::unique_ptr<SvgImage> svg;
        TexturePtr bitmap;  // a PNG, or the placeholder's stand-in
        Vector2 size;
        std::map<int, TexturePtr> rasters;  // by size step
    };

    Sprite& Find(const std::string& name);
    Sprite LoadSprite(const std::string& name);
    SDL_Texture* Raster(Sprite& sprite, float longestSide);

    SDL_Renderer* renderer_;
    TexturePtr placeholder_;
    TexturePtr particleDot_;
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace engine
