#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl/ScreenMapping.h"

namespace engine {

class SdlWindow;

SDL_Color ToSdlColor(Color color);

// Draws in the reference space (1280×720, y up) onto the window's game area; the
// only place where reference coordinates become output pixels.
class Painter {
  public:
    explicit Painter(SdlWindow& window) : window_(window) {}

    const ScreenMapping& mapping() const;
    SDL_Renderer* renderer() const;

    // Limits what follows to the rectangle within the game area (the whole game
    // area without one).
    void ClipTo(const std::optional<Rect>& reference);
    void FillRect(const Rect& reference, Color color);
    // The part `source` of the texture (texture pixels; all of it when null)
    // stretched over the reference rectangle.
    void DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const Rect& reference,
                     Color color);
    // The same at a rectangle of output pixels (text, kept on whole pixels to stay crisp).
    void DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& pixels,
                     Color color);
    // The texture centred on a point, turned counter-clockwise by degrees and
    // mirrored, at a size in output pixels.
    void DrawTextureTurned(SDL_Texture* texture, Vector2 centre, Vector2 pixelSize, float degrees,
                           bool mirrorX, bool mirrorY, Color color);
    // A vertex at a reference point; uv in texture fractions (v down).
    SDL_Vertex Vertex(Vector2 reference, SDL_Color color, Vector2 uv = {}) const;
    // Triangles; untextured when the texture is null.
    void DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices);

  private:
    static void Tint(SDL_Texture* texture, Color color);

    SdlWindow& window_;
};

}  // namespace engine
