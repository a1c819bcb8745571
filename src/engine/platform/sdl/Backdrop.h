#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>

#include "engine/core/Math.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/TextureAtlas.h"

namespace engine {

class DrawList;

// Draws a frame's picture, keeping its back in a texture of the window's size: the
// leading commands that the frame shares with the last one (the ground, the roads,
// a menu's background, a popup's backdrop) are drawn into it once and copied as
// one rectangle while they stay the same, and only what follows is drawn anew. A
// software rasteriser's cost is the pixels it shades, most of which are these.
//
// The copy is exact (same size, no blending, nearest sampling), so the picture is
// the one drawing everything would give. The kept part is redrawn when a command
// in it changes, a texture it reads is written, or the window's size changes.
class Backdrop {
public:
    Backdrop(SDL_Renderer* renderer, Color background)
        : renderer_(renderer), background_(background) {}

    // Draws the frame onto the renderer's output, cleared first (the bars of a
    // window that is not 16:9 black, the game area to the background colour);
    // `previous` is the last frame's list. Returns the pixels shaded.
    double Draw(DrawList& frame, const DrawList& previous, std::span<const TextureWrite> writes);
    // The leading commands kept in the texture now.
    std::size_t kept() const { return kept_; }

private:
    // A shorter kept part stays this many frames before a longer one replaces it, so
    // that a boundary moving back and forth does not redraw the backdrop every frame.
    static constexpr int kFramesBeforeGrowing = 30;

    void Clear() const;
    bool Overwritten(const DrawList& previous, std::span<const TextureWrite> writes) const;
    // Whether the texture exists at the window's size (made or remade here).
    bool TargetFits(SDL_Point size);
    double Keep(DrawList& frame, std::size_t count);

    SDL_Renderer* renderer_;
    Color background_;
    TexturePtr target_;
    SDL_Point targetSize_{0, 0};
    std::size_t kept_ = 0;
    int framesLonger_ = 0;
    bool unavailable_ = false;  // the renderer refused the texture once
};

}  // namespace engine
