#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/TriangleClip.h"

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

// The output pixels a batch's triangles cover.
double TriangleArea(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    double twice = 0.0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_FPoint a = vertices[indices[i]].position;
        const SDL_FPoint b = vertices[indices[i + 1]].position;
        const SDL_FPoint c = vertices[indices[i + 2]].position;
        twice +=
            std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
    }
    return twice * 0.5;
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

void Painter::BeginFrame(Color background) {
    window_.BeginFrame(background);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    pixelsShaded_ = static_cast<double>(width) * height;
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
    SDL_Rect current;
    SDL_RenderGetClipRect(renderer(), &current);
    if (SDL_RenderIsClipEnabled(renderer()) == SDL_TRUE && SDL_RectEquals(&current, &clip)) {
        return;  // unchanged: the batch may go on
    }
    Flush();
    SDL_RenderSetClipRect(renderer(), &clip);
}

void Painter::FillRect(const Rect& reference, Color color) {
    FillRect(mapping().ToPixels(reference), color);
}

void Painter::FillRect(const SDL_FRect& pixels, Color color) {
    Flush();
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer(), &pixels);
    pixelsShaded_ += static_cast<double>(pixels.w) * pixels.h;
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

SDL_Vertex Painter::Vertex(Vector2 reference, SDL_Color color, Vector2 uv) const {
    const Vector2 p = mapping().ToPixels(reference);
    return {{p.x, p.y}, color, {uv.x, uv.y}};
}

void Painter::DrawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    const TriangleClip clip(mapping().area());
    if (!clip.ContainsAll(vertices)) {
        clip.Append(vertices, indices, batchVertices_, batchIndices_);
        return;
    }
    const auto first = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
    for (const int index : indices) {
        batchIndices_.push_back(first + index);
    }
}

void Painter::Flush() {
    if (!batchIndices_.empty()) {
        SDL_RenderGeometry(renderer(), batchTexture_, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size()));
        pixelsShaded_ += TriangleArea(batchVertices_, batchIndices_);
    }
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine
