#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl/ScreenMapping.h"
#include "engine/platform/sdl/TextureRegion.h"

namespace engine {

class SdlWindow;

SDL_Color ToSdlColor(Color color);

// Draws in the reference space (1280×720, y up) onto the window's game area; the
// only place where reference coordinates become output pixels.
//
// Triangles are held back while they use the same texture and reach the renderer
// as one draw when something else is drawn, the clip changes, or at Flush: with
// sprites packed in an atlas most of the world goes out in a few draws.
class Painter {
public:
    explicit Painter(SdlWindow& window) : window_(window) {}

    const ScreenMapping& mapping() const;
    SDL_Renderer* renderer() const;

    // Clears the window for a new picture (see SdlWindow::BeginFrame).
    void BeginFrame(Color background);
    // The output pixels that the picture so far covers, counted once per layer that
    // covers them: the area a rasteriser shades (the clear included).
    double pixelsShaded() const { return pixelsShaded_; }

    // Limits what follows to the rectangle within the game area (the whole game
    // area without one).
    void ClipTo(const std::optional<Rect>& reference);
    void FillRect(const Rect& reference, Color color);
    void FillRect(const SDL_FRect& pixels, Color color);
    // The image stretched over the reference rectangle.
    void DrawImage(const TextureRegion& image, const Rect& reference, Color color);
    // The same at a rectangle of output pixels (text, kept on whole pixels to stay crisp).
    void DrawImage(const TextureRegion& image, const SDL_FRect& pixels, Color color);
    // A vertex at a reference point; uv in texture fractions (v down).
    SDL_Vertex Vertex(Vector2 reference, SDL_Color color, Vector2 uv = {}) const;
    // Triangles, untextured when the texture is null; indices count from the
    // first of these vertices. What lies outside the game area is cut off here.
    void DrawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices);
    // Sends what is held back; due before the picture is read or shown.
    void Flush();

private:
    SdlWindow& window_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    double pixelsShaded_ = 0.0;
};

}  // namespace engine
