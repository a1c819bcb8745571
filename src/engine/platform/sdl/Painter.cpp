/*
 * Translates drawing calls into pixel commands in frame_ and hands the finished list to backdrop_.
 * Reference coordinates go through the window's mapping at the moment of the call, so BeginFrame
 * has to bring the window size up to date before anything is recorded. Images become two triangles
 * and go through DrawTriangles, while fills are recorded as rectangles. Finish ends the picture;
 * until then, ClipTo governs the commands recorded after it.
 */
#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/TriangleClip.h"

namespace engine {

namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the conversion
// within 0 to 255.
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

// The window is kept by reference and must outlive the painter.
Painter::Painter(SdlWindow& window, Color background)
    : window_(window), backdrop_(window.renderer(), background) {}

const ScreenMapping& Painter::mapping() const {
    return window_.mapping();
}

SDL_Renderer* Painter::renderer() const {
    return window_.renderer();
}

void Painter::BeginFrame() {
    window_.FollowSize();
    frame_.Clear();
    // Forgetting the clip makes the first ClipTo of the new picture record its rectangle even when
    // it equals the last one of the previous picture.
    clip_.reset();
}

void Painter::ClipTo(const std::optional<Rect>& reference) {
    const SDL_Rect area = Covering(mapping().area());
    SDL_Rect clip = area;
    if (reference) {
        const SDL_Rect wanted = Covering(mapping().ToPixels(*reference));
        if (SDL_IntersectRect(&area, &wanted, &clip) == SDL_FALSE) {
            // Without overlap the clip is set to zero size here, so it does not depend on what
            // SDL_IntersectRect leaves behind.
            clip = {area.x, area.y, 0, 0};
        }
    }
    if (clip_ && SDL_RectEquals(&*clip_, &clip) == SDL_TRUE) {
        return;  // unchanged: the run of triangles may go on
    }
    clip_ = clip;
    frame_.AddClip(clip);
}

void Painter::FillRect(const Rect& reference, Color color) {
    FillRect(mapping().ToPixels(reference), color);
}

void Painter::FillRect(const SDL_FRect& pixels, Color color) {
    frame_.AddFill(pixels, ToSdlColor(color));
}

void Painter::DrawImage(const TextureRegion& image, const Rect& reference, Color color) {
    DrawImage(image, mapping().ToPixels(reference), color);
}

void Painter::DrawImage(const TextureRegion& image, const SDL_FRect& pixels, Color color) {
    const SDL_Color c = ToSdlColor(color);
    const float right = pixels.x + pixels.w;
    const float bottom = pixels.y + pixels.h;
    const SDL_Vertex corners[] = {{{pixels.x, pixels.y}, c, {image.uvMin.x, image.uvMin.y}},
                                  {{right, pixels.y}, c, {image.uvMax.x, image.uvMin.y}},
                                  {{right, bottom}, c, {image.uvMax.x, image.uvMax.y}},
                                  {{pixels.x, bottom}, c, {image.uvMin.x, image.uvMax.y}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(image.texture, corners, indices);
}

void Painter::DrawOutlined(const TextureRegion& image, const SDL_FRect& pixels, Color color,
                           Color outline, float width) {
    static constexpr std::pair<float, float> kDirections[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                              {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    if (outline.a > 0.0f) {
        // Text at alpha 0.5 with an outline at 0.8 gets outline copies at 0.4. They are recorded
        // first, so the text lies on top.
        outline.a *= color.a;
        for (const auto& [dx, dy] : kDirections) {
            DrawImage(image,
                      SDL_FRect{pixels.x + dx * width, pixels.y + dy * width, pixels.w, pixels.h},
                      outline);
        }
    }
    DrawImage(image, pixels, color);
}

SDL_Vertex Painter::Vertex(Vector2 reference, SDL_Color color, Vector2 uv) const {
    const Vector2 p = mapping().ToPixels(reference);
    return {{p.x, p.y}, color, {uv.x, uv.y}};
}

void Painter::DrawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    // The cut uses the whole game area, not the narrower rectangle of ClipTo, which is recorded on
    // its own.
    frame_.AddTriangles(texture, vertices, indices, TriangleClip(mapping().area()));
}

bool Painter::Finish(std::span<const TextureWrite> writes, bool mustDraw) {
    pixelsShaded_ = backdrop_.Draw(frame_, writes, mustDraw);
    return backdrop_.drawn();
}

}  // namespace engine
