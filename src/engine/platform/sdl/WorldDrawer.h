#pragma once

#include <vector>

#include <SDL.h>

#include "engine/platform/sdl/TextureRegion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class LineRenderer;
class Painter;
class ParticleSystem;
class Runtime;
class SpriteRenderer;
class TextMesh;
class TextRenderer;
class TextureCache;

// Draws the world through the main camera in the RenderQueue's order: sprites
// (tint, alpha, mirroring, rotation, scale), lines as strips of their width,
// particle systems in one batch each, and world texts.
class WorldDrawer {
public:
    WorldDrawer(Painter& painter, TextureCache& textures, TextRenderer& text)
        : painter_(painter), textures_(textures), text_(text) {}

    void Draw(const Runtime& runtime);

private:
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawLine(const LineRenderer& line);
    void DrawParticles(const ParticleSystem& system);
    void DrawText(const TextMesh& text);
    // A world point on the reference screen.
    Vector2 ToScreen(Vector2 world) const { return view_.WorldToScreenPoint(world); }
    // Output pixels per world unit.
    float pixelsPerUnit() const;
    void AddQuad(const TextureRegion& image, Vector2 centre, Vector2 halfSize, float degrees,
                 SDL_Color color);

    Painter& painter_;
    TextureCache& textures_;
    TextRenderer& text_;
    RenderQueue queue_;
    Camera::View view_;
    // Reused from draw to draw so a frame allocates nothing once warm.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
