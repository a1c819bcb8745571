#include "engine/platform/sdl/SpriteAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

TextureRegion WholeOf(SDL_Texture* texture, SDL_Rect pixels, int textureWidth, int textureHeight) {
    const auto w = static_cast<float>(textureWidth);
    const auto h = static_cast<float>(textureHeight);
    return {
        texture,
        pixels,
        {static_cast<float>(pixels.x) / w, static_cast<float>(pixels.y) / h},
        {static_cast<float>(pixels.x + pixels.w) / w, static_cast<float>(pixels.y + pixels.h) / h}};
}

// The surface (in ARGB8888) with its outermost pixels repeated once all round.
SurfacePtr WithBorder(SDL_Surface* surface, int border) {
    const SurfacePtr source(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(
        0, surface->w + 2 * border, surface->h + 2 * border, 32, SDL_PIXELFORMAT_ARGB8888));
    if (source == nullptr || framed == nullptr) {
        return nullptr;
    }
    const auto* from = static_cast<const Uint32*>(source->pixels);
    auto* to = static_cast<Uint32*>(framed->pixels);
    const int fromStride = source->pitch / 4;
    const int stride = framed->pitch / 4;
    for (int y = 0; y < framed->h; ++y) {
        const Uint32* row = from + std::clamp(y - border, 0, source->h - 1) * fromStride;
        for (int x = 0; x < framed->w; ++x) {
            to[y * stride + x] = row[std::clamp(x - border, 0, source->w - 1)];
        }
    }
    return framed;
}

}  // namespace

TextureRegion SpriteAtlas::Add(SDL_Surface* surface) {
    if (surface->w > kLargestPacked || surface->h > kLargestPacked) {
        return AddAlone(surface);
    }
    const SurfacePtr framed = WithBorder(surface, kBorder);
    Page* page = nullptr;
    SDL_Point at{};
    if (framed == nullptr || !Reserve(framed->w, framed->h, page, at)) {
        return AddAlone(surface);
    }
    const SDL_Rect box{at.x, at.y, framed->w, framed->h};
    SDL_UpdateTexture(page->texture.get(), &box, framed->pixels, framed->pitch);
    return WholeOf(page->texture.get(), {at.x + kBorder, at.y + kBorder, surface->w, surface->h},
                   kPageSize, kPageSize);
}

TextureRegion SpriteAtlas::AddAlone(SDL_Surface* surface) {
    TexturePtr texture = MakeTexture(renderer_, surface);
    if (texture == nullptr) {
        return {};
    }
    const TextureRegion region =
        WholeOf(texture.get(), {0, 0, surface->w, surface->h}, surface->w, surface->h);
    alone_.push_back(std::move(texture));
    return region;
}

bool SpriteAtlas::Reserve(int width, int height, Page*& page, SDL_Point& at) {
    for (Page& candidate : pages_) {
        if (ReserveIn(candidate, width, height, at)) {
            page = &candidate;
            return true;
        }
    }
    if (!AddPage() || !ReserveIn(pages_.back(), width, height, at)) {
        return false;
    }
    page = &pages_.back();
    return true;
}

// The first shelf that is tall enough but not much taller (so that short images
// do not fill tall shelves), else a new shelf below the others.
bool SpriteAtlas::ReserveIn(Page& page, int width, int height, SDL_Point& at) {
    for (Shelf& shelf : page.shelves) {
        if (shelf.height >= height && shelf.height * 4 <= height * 5 &&
            shelf.used + width <= kPageSize) {
            at = {shelf.used, shelf.top};
            shelf.used += width;
            return true;
        }
    }
    if (page.bottom + height > kPageSize) {
        return false;
    }
    page.shelves.push_back({page.bottom, height, width});
    at = {0, page.bottom};
    page.bottom += height;
    return true;
}

bool SpriteAtlas::AddPage() {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (texture == nullptr) {
        Debug::LogError(std::string("Could not create a sprite atlas page: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    pages_.push_back({std::move(texture), {}, 0});
    return true;
}

}  // namespace engine
