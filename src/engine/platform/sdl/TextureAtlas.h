#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/TextureRegion.h"

namespace engine {

// Pixels of a texture given new contents (a whole new texture included, which may
// take the address of one freed before).
struct TextureWrite {
    SDL_Texture* texture;
    SDL_Rect pixels;
};

// One large texture page (or a few) holding every small image the front end
// draws: sprite rasters, the particle dot, plain white, and text blocks. Changing
// texture between two draws is what costs most on a software GPU, so with one
// page nearly a whole frame goes out as a single batch of triangles.
//
// Images are packed on shelves of similar height, each with a one-pixel copy of
// its edge around it, so that filtering at an image's rim reads the image itself
// and never a neighbour. Images too large to share a page get a texture of their
// own, kept for the run.
//
// Sprite rasters stay for the run. Text blocks come and go: they sit on shelves of
// their own, and a text shelf is reused once every block on it is released.
class TextureAtlas {
public:
    enum class Lifetime { Run, Released };

    // Where an image went; pass it back to Release (Released images only).
    struct Slot {
        TextureRegion region;
        int page = -1;  // -1: a texture of its own
        int shelf = -1;
    };

    explicit TextureAtlas(SDL_Renderer* renderer);

    // Copies the surface into the atlas. The region's texture is null when the
    // renderer refuses a texture; when the pages are full, a text block gets a
    // texture of its own (freed on release).
    Slot Add(SDL_Surface* surface, Lifetime lifetime);
    // Only between frames: a batch drawn this frame may still read the pixels.
    void Release(const Slot& slot);

    // What Add wrote since the last ForgetWrites, for pictures kept from earlier frames.
    const std::vector<TextureWrite>& writes() const { return writes_; }
    void ForgetWrites() { writes_.clear(); }

private:
    static constexpr int kBorder = 1;

    struct Shelf {
        int top;
        int height;
        int used;  // width taken from the left
        Lifetime lifetime;
        int live = 0;
    };
    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int bottom = 0;  // height taken from the top
    };

    Slot AddAlone(SDL_Surface* surface, Lifetime lifetime);
    bool Reserve(int width, int height, Lifetime lifetime, Slot& slot, SDL_Point& at);
    bool ReserveIn(int page, int width, int height, Lifetime lifetime, Slot& slot, SDL_Point& at);
    bool AddPage();

    SDL_Renderer* renderer_;
    int pageSize_;
    // Larger images would waste most of a shelf.
    int largestPacked_;
    int maxPages_;
    std::vector<Page> pages_;
    std::vector<TexturePtr> alone_;          // for the run
    std::vector<TexturePtr> aloneReleased_;  // text blocks that found no room
    std::vector<TextureWrite> writes_;
};

}  // namespace engine
