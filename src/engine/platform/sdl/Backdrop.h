#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl/CommandAges.h"
#include "engine/platform/sdl/CoverGrid.h"
#include "engine/platform/sdl/DrawList.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/TextureAtlas.h"

namespace engine {

// Draws a frame's picture, keeping its still parts in a texture of the window's
// size: the commands that have stayed the same for a while (the ground, the roads,
// towers and decorations, a menu's background, a popup's backdrop, the HUD's
// frames) are drawn into it once and copied as one rectangle while they stay the
// same, and only the rest is drawn anew over the copy. A software rasteriser's
// cost is the pixels it shades, most of which are the still ones.
//
// Drawing the kept commands first changes nothing on screen: a command is kept
// only when no command drawn anew before it in the frame's order meets its
// pixels, so every pixel still sees its draws in the frame's order. The copy is
// exact (same size, no blending, nearest sampling). The kept part is redrawn when
// one of its commands changes or is met by something that moves, when a texture
// it reads is written, or when the window's size changes.
class Backdrop {
public:
    Backdrop(SDL_Renderer* renderer, Color background)
        : renderer_(renderer), background_(background) {}

    // Draws the frame onto the renderer's output, cleared first (the bars of a
    // window that is not 16:9 black, the game area to the background colour),
    // unless its picture is the last one drawn and `mustDraw` is false. Returns the
    // pixels shaded.
    double Draw(DrawList& frame, std::span<const TextureWrite> writes, bool mustDraw = true);
    // The commands kept in the texture now.
    std::size_t kept() const { return kept_.size(); }
    // Whether the last Draw drew the kept texture anew.
    bool redrawn() const { return redrawn_; }
    // Whether the last Draw drew at all (not when the picture was unchanged).
    bool drawn() const { return drawn_; }

private:
    // A small command is kept once it has been drawn unchanged for this many
    // frames, so that what changes every few frames (a counter) does not redraw
    // the back.
    static constexpr int kFramesStill = 12;
    // The least wait: for the first back at a size, which saves a whole picture a
    // frame, and for a command of a screen's size or more.
    static constexpr int kFramesStillAtStart = 2;
    // A command that was in the way of something drawn anew stays out this long,
    // and this long when that happens again.
    static constexpr int kFramesBarredFirst = 30;
    static constexpr int kFramesBarred = 300;
    // Cells around what moves that a newly kept command stays clear of.
    static constexpr int kMarginCells = 2;

    void Clear() const;
    bool Overwritten(std::span<const TextureWrite> writes) const;
    // Splits the frame into the kept commands and those drawn anew; whether the
    // kept texture is this frame's back.
    bool Split(const DrawList& frame, SDL_Point size);
    // The commands that would make the best back now; returns their area.
    double Choose(const DrawList& frame, SDL_Point size);
    // The frames a command of this area waits, unchanged, before it may be kept.
    int FramesStillFor(double area, double screen) const;
    // Whether the chosen commands are the kept ones and others that can be drawn
    // over the texture as it is: none of them meets a kept command after it.
    bool CanGrowInPlace(const DrawList& frame, SDL_Point size);
    // Whether the texture exists at the window's size (made or remade here).
    bool TargetFits(SDL_Point size);
    // Draws the chosen commands into the texture, cleared first, or only those it
    // lacks when `inPlace`; returns the pixels shaded.
    double Keep(DrawList& frame, bool inPlace);

    SDL_Renderer* renderer_;
    Color background_;
    TexturePtr target_;
    SDL_Point targetSize_{0, 0};
    bool unavailable_ = false;  // the renderer refused the texture once

    DrawList kept_;  // what the texture holds, in order
    double keptArea_ = 0.0;
    bool everKept_ = false;  // at this size
    // The pixels drawn anew, frame after frame, that a larger back would have
    // held; the back grows once they reach what growing costs.
    double wasted_ = 0.0;
    bool redrawn_ = false;
    bool drawn_ = false;
    // The last picture drawn was the kept texture's copy and nothing else.
    bool lastOnlyCopied_ = false;
    CommandAges ages_;
    CoverGrid moved_;
    std::vector<std::uint32_t> anew_;     // this frame's commands drawn over the copy
    std::vector<std::uint32_t> matched_;  // this frame's commands the texture holds
    std::vector<std::uint32_t> added_;    // chosen ones it lacks, when it grows in place
    std::vector<std::uint32_t> chosen_;   // this frame's commands for a new back
};

}  // namespace engine
