#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/platform/sdl/SvgImage.h"
#include "engine/platform/sdl/TextureAtlas.h"
#include "engine/platform/sdl/TextureRegion.h"

namespace engine {

// Every sprite image of the run, by sprite name: assets/sprites/<name>.svg
// rasterised at the size it is drawn (one raster per size step, kept for the
// run), or <name>.png as it is, all packed in the atlas. A sprite that cannot be
// found draws as a magenta checker, and its name is logged once.
class TextureCache {
public:
    explicit TextureCache(TextureAtlas& atlas);

    // The sprite's own size in pixels: the size its SVG declares, or the PNG's.
    Vector2 SpriteSize(const std::string& name);
    // The image of the sprite that is crisp when drawn at this many output
    // pixels. Its texture is null only when the renderer refused every texture.
    TextureRegion Get(const std::string& name, Vector2 drawnPixels);
    // The soft round dot that particles without a sprite show.
    const TextureRegion& particleDot() const { return particleDot_; }
    // Plain white, for shapes of one colour: drawn from the atlas like the
    // sprites, they join the sprites' batches.
    const TextureRegion& white() const { return white_; }

private:
    struct Sprite {
        std::unique_ptr<SvgImage> svg;
        std::optional<TextureRegion> bitmap;  // a PNG
        Vector2 size;
        std::map<int, TextureRegion> rasters;  // by size step
    };

    Sprite& Find(const std::string& name);
    Sprite LoadSprite(const std::string& name);
    const TextureRegion& Raster(Sprite& sprite, float longestSide);

    TextureAtlas& atlas_;
    TextureRegion placeholder_;
    TextureRegion particleDot_;
    TextureRegion white_;
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace engine
