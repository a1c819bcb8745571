#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(mathf::Clamp01(v) * 255.0f + 0.5f);
}

// The smallest whole-pixel rectangle that covers r.
SDL_Rect Covering(const SDL_FRect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.w));
    const int bottom = static_cast<int>(std::ceil(r.y + r.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

const ScreenMapping& Painter::mapping() const {
    return window_.mapping();
}

SDL_Renderer* Painter::renderer() const {
    return window_.renderer();
}

void Painter::ClipTo(const std::optional<Rect>& reference) {
    const SDL_Rect area = Covering(mapping().area());
    SDL_Rect clip = area;
    if (reference) {
        const SDL_Rect wanted = Covering(mapping().ToPixels(*reference));
        if (SDL_IntersectRect(&area, &wanted, &clip) == SDL_FALSE) {
            clip = {area.x, area.y, 0, 0};
        }
    }
    SDL_RenderSetClipRect(renderer(), &clip);
}

void Painter::FillRect(const Rect& reference, Color color) {
    const SDL_Color c = ToSdlColor(color);
    const SDL_FRect pixels = mapping().ToPixels(reference);
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer(), &pixels);
}

void Painter::Tint(SDL_Texture* texture, Color color) {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const Rect& reference,
                          Color color) {
    DrawTexture(texture, source, mapping().ToPixels(reference), color);
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& pixels,
                          Color color) {
    Tint(texture, color);
    SDL_RenderCopyF(renderer(), texture, source, &pixels);
}

void Painter::DrawTextureTurned(SDL_Texture* texture, Vector2 centre, Vector2 pixelSize,
                                float degrees, bool mirrorX, bool mirrorY, Color color) {
    const Vector2 at = mapping().ToPixels(centre);
    const SDL_FRect pixels{at.x - pixelSize.x * 0.5f, at.y - pixelSize.y * 0.5f, pixelSize.x,
                           pixelSize.y};
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    Tint(texture, color);
    // SDL turns clockwise on a y-down screen.
    SDL_RenderCopyExF(renderer(), texture, nullptr, &pixels, -degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

SDL_Vertex Painter::Vertex(Vector2 reference, SDL_Color color, Vector2 uv) const {
    const Vector2 p = mapping().ToPixels(reference);
    return {{p.x, p.y}, color, {uv.x, uv.y}};
}

void Painter::DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    if (texture != nullptr) {
        Tint(texture, Color::white());
    }
    SDL_RenderGeometry(renderer(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
