/*
 * Turns a sprite name and a drawn size into a region of the shared atlas. Get finds or loads the
 * named sprite; a vector sprite then goes through SizeStep to a raster made on first use, while a
 * bitmap is uploaded whole when it loads. Both kinds of result, failures included, stay in the
 * sprite map, so the disk is searched once per name and the rasteriser runs once per size step.
 * Whatever yields no texture falls back to the placeholder made in the constructor.
 */
#include "engine/platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// Rasters come in steps of a quarter octave, so a sprite is never drawn more than
// 19% smaller than its raster, and a scale tween costs a handful of rasters.
constexpr float kStepsPerOctave = 4.0f;
constexpr float kSmallestRaster = 8.0f;
constexpr float kLargestRaster = 2048.0f;
constexpr int kPlaceholderCells = 4;
constexpr int kPlaceholderCellPixels = 16;

// The small subtraction keeps a side that sits exactly on a step from rounding up to the next: 128
// gives 28 - 0.001, so step 28. A side of 100 gives 26.57, so step 27, about 108 pixels. The clamp
// bounds the steps to 12 through 44, which caps the rasters kept per sprite at 33.
int SizeStep(float longestSide) {
    const float side = std::clamp(longestSide, kSmallestRaster, kLargestRaster);
    return static_cast<int>(std::ceil(std::log2(side) * kStepsPerOctave - 1e-3f));
}

float StepPixels(int step) {
    return std::exp2(static_cast<float>(step) / kStepsPerOctave);
}

SurfacePtr MakePlaceholder() {
    const int side = kPlaceholderCells * kPlaceholderCellPixels;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface == nullptr) {
        return nullptr;
    }
    for (int cy = 0; cy < kPlaceholderCells; ++cy) {
        for (int cx = 0; cx < kPlaceholderCells; ++cx) {
            const SDL_Rect cell{cx * kPlaceholderCellPixels, cy * kPlaceholderCellPixels,
                                kPlaceholderCellPixels, kPlaceholderCellPixels};
            const bool magenta = (cx + cy) % 2 == 0;
            SDL_FillRect(surface.get(), &cell, magenta ? 0xFFFF00FFu : 0xFF202020u);
        }
    }
    return surface;
}

// White, opaque in the middle and fading smoothly to nothing at the rim.
SurfacePtr MakeParticleDot() {
    constexpr int kSide = 32;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface == nullptr) {
        return nullptr;
    }
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const float centre = (kSide - 1) * 0.5f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) /
                (kSide * 0.5f);
            // Smoothstep of the closeness to the centre: at half the radius t is 0.5 and alpha
            // 127. The corners lie beyond distance 1 and clamp to 0.
            const float t = std::clamp(1.0f - distance, 0.0f, 1.0f);
            const auto alpha = static_cast<Uint32>(t * t * (3.0f - 2.0f * t) * 255.0f);
            // The pitch is in bytes and may include padding, hence the division by 4 instead of
            // using the width. The colour stays white even at alpha 0, so filtering does not pull
            // a dark fringe into the rim.
            pixels[y * (surface->pitch / 4) + x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    return surface;
}

SurfacePtr MakeWhite() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface != nullptr) {
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
    }
    return surface;
}

// A surface that could not be made becomes a region with a null texture, the mark Get tests for.
TextureRegion AddTo(TextureAtlas& atlas, const SurfacePtr& surface) {
    return surface != nullptr ? atlas.Add(surface.get(), TextureAtlas::Lifetime::Run).region
                              : TextureRegion{};
}

}  // namespace

TextureCache::TextureCache(TextureAtlas& atlas)
    : atlas_(atlas),
      placeholder_(AddTo(atlas_, MakePlaceholder())),
      particleDot_(AddTo(atlas_, MakeParticleDot())),
      white_(AddTo(atlas_, MakeWhite())) {}

TextureCache::Sprite& TextureCache::Find(const std::string& name) {
    if (const auto found = sprites_.find(name); found != sprites_.end()) {
        return found->second;
    }
    // Stored even when loading failed, so a missing sprite is searched for and logged once.
    // References into an unordered_map survive later insertions, so the returned one stays valid.
    return sprites_.emplace(name, LoadSprite(name)).first->second;
}

TextureCache::Sprite TextureCache::LoadSprite(const std::string& name) {
    Sprite sprite;
    const std::optional<std::filesystem::path> file =
        name.empty() ? std::nullopt : Resources::FindFile("sprites/" + name, {".svg", ".png"});
    if (file && file->extension() == ".svg") {
        sprite.svg = SvgImage::Load(*file);
        if (sprite.svg != nullptr) {
            sprite.size = sprite.svg->size();
            return sprite;
        }
    } else if (file) {
        const SurfacePtr surface(IMG_Load(file->c_str()));
        if (surface != nullptr) {
            sprite.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            sprite.bitmap = atlas_.Add(surface.get(), TextureAtlas::Lifetime::Run).region;
            return sprite;
        } else {
            Debug::LogError("Could not read the picture " + file->string() + ": " + IMG_GetError());
        }
    } else {
        Debug::LogWarning("Sprite not found: \"" + name + "\"");
    }
    // Drawn as the placeholder, at the size of a map tile.
    sprite.size = {100.0f, 100.0f};
    return sprite;
}

Vector2 TextureCache::SpriteSize(const std::string& name) {
    return Find(name).size;
}

TextureRegion TextureCache::Get(const std::string& name, Vector2 drawnPixels) {
    Sprite& sprite = Find(name);
    if (sprite.svg != nullptr) {
        const TextureRegion& raster = Raster(sprite, std::max(drawnPixels.x, drawnPixels.y));
        if (raster.texture != nullptr) {
            return raster;
        }
    }
    return sprite.bitmap && sprite.bitmap->texture != nullptr ? *sprite.bitmap : placeholder_;
}

const TextureRegion& TextureCache::Raster(Sprite& sprite, float longestSide) {
    const int step = SizeStep(longestSide);
    if (const auto found = sprite.rasters.find(step); found != sprite.rasters.end()) {
        return found->second;
    }
    // Scaling by the longer side keeps the proportions: a 200 by 50 sprite at step 27 (107.6
    // pixels) becomes 108 by 27. The minimum of 1 keeps a very thin sprite from getting a raster
    // with no width or height.
    const float scale = StepPixels(step) / std::max(sprite.size.x, sprite.size.y);
    const int width = std::max(1, static_cast<int>(std::lround(sprite.size.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(sprite.size.y * scale)));
    const SurfacePtr surface(sprite.svg->Rasterize(width, height));
    // A failed raster is remembered too, so it is not retried every frame.
    return sprite.rasters.emplace(step, AddTo(atlas_, surface)).first->second;
}

}  // namespace engine
