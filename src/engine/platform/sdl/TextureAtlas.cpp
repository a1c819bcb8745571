/*
 * Packs images into shared square textures, on horizontal shelves stacked from the top down, and
 * falls back to a separate texture for an image that is too large or finds no room. Add frames the
 * image with a border, reserves a place, uploads the pixels and notes the written rectangle in
 * writes_. Release counts a shelf's live images down, and the shelf's space is reused only when
 * none is left. Images of different lifetimes never share a shelf, so a lasting image cannot keep
 * a shelf of short-lived ones from emptying.
 */
#include "engine/platform/sdl/TextureAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A page is resident memory whether it is full or not (4 bytes a pixel): pages of
// 2048 px (16 MB) are added as the art needs them, rather than one of 4096 px
// (64 MB) for a menu that fills a fraction of it.
constexpr int kLargestPage = 2048;
// 64 MB of pages at most; text beyond that gets textures of its own.
constexpr long kMostPagePixels = 16L * 1024 * 1024;

// Gives the corners as fractions of the texture: pixels 512 to 768 of a 2048-pixel width become
// 0.25 to 0.375.
TextureRegion RegionOf(SDL_Texture* texture, SDL_Rect pixels, int textureWidth, int textureHeight) {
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
    // A null result makes Add fall back to a separate texture, which needs no border.
    if (source == nullptr || framed == nullptr) {
        return nullptr;
    }
    const auto* from = static_cast<const Uint32*>(source->pixels);
    auto* to = static_cast<Uint32*>(framed->pixels);
    // Pitch counts bytes and may include padding, so rows are stepped by pitch / 4 pixels, not by
    // width.
    const int fromStride = source->pitch / 4;
    const int stride = framed->pitch / 4;
    for (int y = 0; y < framed->h; ++y) {
        // With a border of 1 and 4 source rows, target rows 0 to 5 read rows 0, 0, 1, 2, 3, 3.
        // Linear filtering at an edge then meets the image's own colour instead of its
        // neighbour's.
        const Uint32* row = from + std::clamp(y - border, 0, source->h - 1) * fromStride;
        for (int x = 0; x < framed->w; ++x) {
            to[y * stride + x] = row[std::clamp(x - border, 0, source->w - 1)];
        }
    }
    return framed;
}

int PageSizeFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer may report 0 when it states no texture limit.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.max_texture_width <= 0) {
        return 2048;
    }
    return std::min({kLargestPage, info.max_texture_width, info.max_texture_height});
}

}  // namespace

// The packing limit and page count are computed from pageSize_, so it must be declared before them
// in the class. Pages of 2048 pixels a side allow 4 pages, pages of 1024 allow 16.
TextureAtlas::TextureAtlas(SDL_Renderer* renderer)
    : renderer_(renderer),
      pageSize_(PageSizeFor(renderer)),
      largestPacked_(pageSize_ / 2),
      maxPages_(static_cast<int>(
          std::max(1L, kMostPagePixels / (static_cast<long>(pageSize_) * pageSize_)))) {}

TextureAtlas::Slot TextureAtlas::Add(SDL_Surface* surface, Lifetime lifetime) {
    if (surface->w > largestPacked_ || surface->h > largestPacked_) {
        return AddAlone(surface, lifetime);
    }
    const SurfacePtr framed = WithBorder(surface, kBorder);
    Slot slot;
    SDL_Point at{};
    if (framed == nullptr || !Reserve(framed->w, framed->h, lifetime, slot, at)) {
        return AddAlone(surface, lifetime);
    }
    SDL_Texture* page = pages_[slot.page].texture.get();
    const SDL_Rect box{at.x, at.y, framed->w, framed->h};
    SDL_UpdateTexture(page, &box, framed->pixels, framed->pitch);
    writes_.push_back({page, box});
    // The region leaves the border out, so the image is drawn at its own size.
    slot.region = RegionOf(page, {at.x + kBorder, at.y + kBorder, surface->w, surface->h},
                           pageSize_, pageSize_);
    return slot;
}

// Call once for each slot: a second call would miscount the shelf or destroy nothing. A separate
// texture is destroyed here, but only one added as Released; those added for the run are not
// searched.
void TextureAtlas::Release(const Slot& slot) {
    if (slot.page < 0) {
        std::erase_if(aloneReleased_,
                      [&](const TexturePtr& t) { return t.get() == slot.region.texture; });
        return;
    }
    Shelf& shelf = pages_[slot.page].shelves[slot.shelf];
    // Of three images on a shelf, releasing two frees no space; the third makes the whole width
    // available again. The shelf keeps its top and height, so it goes on serving images of similar
    // height.
    if (--shelf.live == 0) {
        shelf.used = 0;
    }
}

TextureAtlas::Slot TextureAtlas::AddAlone(SDL_Surface* surface, Lifetime lifetime) {
    TexturePtr texture = MakeTexture(renderer_, surface);
    if (texture == nullptr) {
        // The empty slot has a null texture, which callers must check before drawing.
        return {};
    }
    Slot slot{RegionOf(texture.get(), {0, 0, surface->w, surface->h}, surface->w, surface->h)};
    writes_.push_back({texture.get(), slot.region.pixels});
    (lifetime == Lifetime::Run ? alone_ : aloneReleased_).push_back(std::move(texture));
    // The page index is left at its default, by which Release recognises a separate texture.
    return slot;
}

bool TextureAtlas::Reserve(int width, int height, Lifetime lifetime, Slot& slot, SDL_Point& at) {
    for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
        if (ReserveIn(page, width, height, lifetime, slot, at)) {
            return true;
        }
    }
    // The order matters: the page limit is checked before a page is created, and the new page is
    // the last one when the image is placed in it.
    return static_cast<int>(pages_.size()) < maxPages_ && AddPage() &&
           ReserveIn(static_cast<int>(pages_.size()) - 1, width, height, lifetime, slot, at);
}

// The first shelf of the same lifetime that is tall enough but not much taller
// (so that short images do not fill tall shelves), else a new shelf below the
// others.
bool TextureAtlas::ReserveIn(int page, int width, int height, Lifetime lifetime, Slot& slot,
                             SDL_Point& at) {
    Page& p = pages_[page];
    for (int i = 0; i < static_cast<int>(p.shelves.size()); ++i) {
        Shelf& shelf = p.shelves[i];
        // An image 40 pixels high, border included, accepts shelves from 40 to 50 high; at 51, 204
        // exceeds 200 and the shelf is passed over.
        if (shelf.lifetime == lifetime && shelf.height >= height &&
            shelf.height * 4 <= height * 5 && shelf.used + width <= pageSize_) {
            at = {shelf.used, shelf.top};
            shelf.used += width;
            ++shelf.live;
            slot.page = page;
            slot.shelf = i;
            return true;
        }
    }
    // Shelves are never removed, so bottom only grows. On failure slot and at are still untouched,
    // and Reserve can try the next page.
    if (p.bottom + height > pageSize_) {
        return false;
    }
    // The new shelf takes its height from this first image and starts with one live image.
    p.shelves.push_back({p.bottom, height, width, lifetime, 1});
    at = {0, p.bottom};
    p.bottom += height;
    slot.page = page;
    slot.shelf = static_cast<int>(p.shelves.size()) - 1;
    return true;
}

bool TextureAtlas::AddPage() {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_));
    if (texture == nullptr) {
        Debug::LogError(std::string("Could not create a texture atlas page: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    writes_.push_back({texture.get(), {0, 0, pageSize_, pageSize_}});
    pages_.push_back({std::move(texture), {}, 0});
    return true;
}

}  // namespace engine
