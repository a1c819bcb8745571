#pragma once

#include <SDL.h>

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/platform/sdl/Backdrop.h"
#include "engine/platform/sdl/DrawList.h"
#include "engine/platform/sdl/ScreenMapping.h"
#include "engine/platform/sdl/TextureAtlas.h"
#include "engine/platform/sdl/TextureRegion.h"

namespace engine {

class SdlWindow;

SDL_Color ToSdlColor(Color color);

// Draws in the reference space (1280×720, y up) onto the window's game area; the
// only place where reference coordinates become output pixels.
//
// A frame's drawing is recorded and reaches the renderer at Finish, through the
// Backdrop, which keeps the unchanged back of the picture from frame to frame.
// Consecutive triangles of one texture go out as one draw: with sprites packed in
// an atlas most of the world is a few draws.
class Painter {
public:
    Painter(SdlWindow& window, Color background);

    const ScreenMapping& mapping() const;
    SDL_Renderer* renderer() const;

    // Starts a new picture at the window's current size.
    void BeginFrame();
    // Limits what follows to the rectangle within the game area (the whole game
    // area without one).
    void ClipTo(const std::optional<Rect>& reference);
    void FillRect(const Rect& reference, Color color);
    void FillRect(const SDL_FRect& pixels, Color color);
    // The image stretched over the reference rectangle.
    void DrawImage(const TextureRegion& image, const Rect& reference, Color color);
    // The same at a rectangle of output pixels (text, kept on whole pixels to stay crisp).
    void DrawImage(const TextureRegion& image, const SDL_FRect& pixels, Color color);
    // A text block in `color` over copies of it in `outline` (none when clear), `width`
    // output pixels off in eight directions; the outline fades with the text.
    void DrawOutlined(const TextureRegion& image, const SDL_FRect& pixels, Color color,
                      Color outline, float width);
    // A vertex at a reference point; uv in texture fractions (v down).
    SDL_Vertex Vertex(Vector2 reference, SDL_Color color, Vector2 uv = {}) const;
    // Triangles, untextured when the texture is null; indices count from the
    // first of these vertices. What lies outside the game area is cut off here.
    void DrawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices);
    // Draws the picture onto the window; due before it is read or shown. `writes`
    // are the texture pixels written since the last Finish. Unless `mustDraw`, a
    // picture the same as the last one drawn is not drawn again; returns whether
    // it was drawn.
    bool Finish(std::span<const TextureWrite> writes, bool mustDraw);

    // The output pixels the last picture shaded, counted once per layer that
    // covers them (the clear, or the copy of the kept back, included).
    double pixelsShaded() const { return pixelsShaded_; }

private:
    SdlWindow& window_;
    DrawList frame_;
    Backdrop backdrop_;
    std::optional<SDL_Rect> clip_;
    double pixelsShaded_ = 0.0;
};

}  // namespace engine
