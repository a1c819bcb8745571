#pragma once

#include <vector>

#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/TextureRegion.h"

namespace engine {

// Packs images into large shared textures (pages), so that sprites drawn one
// after another mostly share a texture and reach the GPU as one batch of
// triangles instead of one draw each. Images are packed on shelves of similar
// height, each with a one-pixel copy of its edge around it, so that filtering at
// an image's rim reads the image itself and never a neighbour. Images too large to
// share a page get a texture of their own. Nothing is ever removed: sprite rasters
// live for the whole run.
class SpriteAtlas {
  public:
    explicit SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Where the surface's copy now is; an empty region (null texture) when the
    // renderer refuses a texture.
    TextureRegion Add(SDL_Surface* surface);

  private:
    static constexpr int kPageSize = 2048;
    // Larger images would waste most of a shelf; they get their own texture.
    static constexpr int kLargestPacked = 512;
    static constexpr int kBorder = 1;

    struct Shelf {
        int top;
        int height;
        int used;  // width taken from the left
    };
    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int bottom = 0;  // height taken from the top
    };

    TextureRegion AddAlone(SDL_Surface* surface);
    // A free box of this size (border included) in some page, making one if needed.
    bool Reserve(int width, int height, Page*& page, SDL_Point& at);
    static bool ReserveIn(Page& page, int width, int height, SDL_Point& at);
    bool AddPage();

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::vector<TexturePtr> alone_;
};

}  // namespace engine
