/*
 * Turns the collected renderers into textured triangles and text blocks for the painter. Draw
 * stores the camera view and fills the queue, then dispatches each item by its renderer type; the
 * view must be set first, since ToScreen and pixelsPerUnit read it. Positions go from world to
 * reference screen through the view; sizes in output pixels also take in the painter's mapping
 * scale, and choose the raster or font size. Lines and particles build their geometry in the
 * shared vertices_ and indices_, clearing them before filling.
 */
#include "engine/platform/sdl/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/TextRenderer.h"
#include "engine/platform/sdl/TextureCache.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// Gathers the call operators of several lambdas in one object, so std::visit picks the one for the
// pointer type held. A renderer type added to the queue's variant without a matching lambda in
// Draw fails to compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// A text's outline, as a share of its line height: 2 pixels for a 32-pixel line, as the
// UI's captions have.
constexpr float kOutlineShare = 1.0f / 16.0f;

// The shares of a text block that lie left of and above its anchor point.
Vector2 AnchorShares(TextMesh::Anchor anchor) {
    // Relies on the anchors being numbered row by row from the upper left, three to a row. Index 5
    // gives column 2 and row 1, so shares of 1.0 and 0.5: the block lies wholly left of the point
    // and is centred on it vertically.
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

TextAlign ToTextAlign(TextMesh::Alignment alignment) {
    switch (alignment) {
        case TextMesh::Alignment::Left:
            return TextAlign::Left;
        case TextMesh::Alignment::Right:
            return TextAlign::Right;
        case TextMesh::Alignment::Center:
            return TextAlign::Center;
    }
    return TextAlign::Center;
}

}  // namespace

float WorldDrawer::pixelsPerUnit() const {
    return view_.pixelsPerUnit() * painter_.mapping().scale;
}

void WorldDrawer::Draw(const Runtime& runtime) {
    view_ = Camera::main();
    queue_.Collect(runtime);
    for (const WorldDrawItem& item : queue_.world()) {
        std::visit(Overloaded{[this](const SpriteRenderer* r) { DrawSprite(*r); },
                              [this](const LineRenderer* r) { DrawLine(*r); },
                              [this](const ParticleSystem* r) { DrawParticles(*r); },
                              [this](const TextMesh* r) { DrawText(*r); }},
                   item.renderer);
    }
}

void WorldDrawer::DrawSprite(const SpriteRenderer& sprite) {
    if (sprite.color().a <= 0.0f) {
        return;
    }
    const Vector2 natural = textures_.SpriteSize(sprite.sprite()) / SpriteRenderer::kPixelsPerUnit;
    const SpriteRenderer::Corners corners = sprite.WorldCorners(natural);
    const float ppu = pixelsPerUnit();
    // Measured between the transformed corners, so rotation does not change the size and mirroring
    // cannot make it negative.
    const Vector2 drawn{Vector2::Distance(corners.topLeft, corners.topRight) * ppu,
                        Vector2::Distance(corners.topLeft, corners.bottomLeft) * ppu};
    if (drawn.x < 0.5f && drawn.y < 0.5f) {
        return;  // scaled to nothing (a pop-in tween starts at 0)
    }
    const TextureRegion image = textures_.Get(sprite.sprite(), drawn);
    const SDL_Color color = ToSdlColor(sprite.color());
    const SDL_Vertex vertices[] = {
        painter_.Vertex(ToScreen(corners.topLeft), color, image.uvMin),
        painter_.Vertex(ToScreen(corners.topRight), color, image.Uv({1.0f, 0.0f})),
        painter_.Vertex(ToScreen(corners.bottomRight), color, image.uvMax),
        painter_.Vertex(ToScreen(corners.bottomLeft), color, image.Uv({0.0f, 1.0f}))};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    painter_.DrawTriangles(image.texture, vertices, indices);
}

// One strip along the points; each point is widened across the direction from
// the point before it to the point after it, so segments join without gaps.
void WorldDrawer::DrawLine(const LineRenderer& line) {
    const std::vector<Vector2> points = line.WorldPoints();
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector2::Distance(points[i - 1], points[i]);
    }
    const float length = along.back();
    // One point, or several in the same place: there is no strip to draw, and the length is a
    // divisor below.
    if (length <= 0.0f) {
        return;
    }
    const TextureRegion& white = textures_.white();
    const Vector2 uv = white.Uv({0.5f, 0.5f});
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 before = points[i > 0 ? i - 1 : i];
        const Vector2 after = points[i + 1 < points.size() ? i + 1 : i];
        // At an end point the missing neighbour is the point itself, so the direction is that of
        // the single segment there. Neighbours that coincide, as where a line doubles back on
        // itself, give no direction, and the x axis stands in.
        Vector2 direction = (after - before).Normalized();
        if (direction.Magnitude() == 0.0f) {
            direction = {1.0f, 0.0f};
        }
        const float fraction = along[i] / length;
        // A quarter turn of the direction: for (1, 0) and a width of 0.2 the two vertices lie 0.1
        // above and below the point.
        const Vector2 normal = Vector2{-direction.y, direction.x} * (line.WidthAt(fraction) * 0.5f);
        const SDL_Color color = ToSdlColor(line.ColorAt(fraction));
        vertices_.push_back(painter_.Vertex(ToScreen(points[i] + normal), color, uv));
        vertices_.push_back(painter_.Vertex(ToScreen(points[i] - normal), color, uv));
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. At i = 1 the triangles are 0-1-2 and 1-3-2,
            // joining its pair to the previous one.
            const int at = static_cast<int>(2 * i);
            indices_.insert(indices_.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
        }
    }
    painter_.DrawTriangles(white.texture, vertices_, indices_);
}

void WorldDrawer::AddQuad(const TextureRegion& image, Vector2 centre, Vector2 halfSize,
                          float degrees, SDL_Color color) {
    const float radians = degrees * mathf::kDeg2Rad;
    const Vector2 across = Vector2{std::cos(radians), std::sin(radians)} * halfSize.x;
    const Vector2 up = Vector2{-std::sin(radians), std::cos(radians)} * halfSize.y;
    // Taken before the pushes, since earlier quads may already be in vertices_.
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back(painter_.Vertex(ToScreen(centre - across + up), color, image.uvMin));
    vertices_.push_back(
        painter_.Vertex(ToScreen(centre + across + up), color, image.Uv({1.0f, 0.0f})));
    vertices_.push_back(painter_.Vertex(ToScreen(centre + across - up), color, image.uvMax));
    vertices_.push_back(
        painter_.Vertex(ToScreen(centre - across - up), color, image.Uv({0.0f, 1.0f})));
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void WorldDrawer::DrawParticles(const ParticleSystem& system) {
    const std::string& sprite = system.settings().sprite;
    float largest = 0.0f;
    for (const Particle& particle : system.particles()) {
        largest = std::max(largest, particle.size);
    }
    // One raster sized for the largest particle serves them all, so the whole system shares a
    // texture and a single draw; smaller particles shrink it.
    const float pixels = largest * pixelsPerUnit();
    const TextureRegion image =
        sprite.empty() ? textures_.particleDot() : textures_.Get(sprite, {pixels, pixels});
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : system.particles()) {
        const float half = particle.size * 0.5f;
        AddQuad(image, system.WorldPosition(particle), {half, half}, particle.rotation,
                ToSdlColor(particle.color));
    }
    painter_.DrawTriangles(image.texture, vertices_, indices_);
}

void WorldDrawer::DrawText(const TextMesh& text) {
    const Vector3 scale = text.transform().lossyScale();
    // Only the vertical scale decides the font size, without its sign so that a flipped text keeps
    // a positive height.
    const float lineHeight = text.characterSize() * std::abs(scale.y) * pixelsPerUnit();
    const auto pixelSize = static_cast<int>(std::lround(lineHeight));
    if (pixelSize <= 0 || text.color().a <= 0.0f) {
        return;
    }
    const TextBlock* block = text_.Render(text.text(), pixelSize, 0, ToTextAlign(text.alignment()));
    if (block == nullptr) {
        return;
    }
    const Vector2 anchor = painter_.mapping().ToPixels(ToScreen(text.transform().position()));
    const Vector2 shares = AnchorShares(text.anchor());
    // Whole pixels keep the block's texels aligned with the output: 101 pixels wide and centred on
    // x = 300.2, it starts at 249.7, rounded to 250.
    const SDL_FRect pixels{std::round(anchor.x - static_cast<float>(block->width) * shares.x),
                           std::round(anchor.y - static_cast<float>(block->height) * shares.y),
                           static_cast<float>(block->width), static_cast<float>(block->height)};
    painter_.DrawOutlined(block->image, pixels, text.color(), text.outline(),
                          std::max(1.0f, std::round(kOutlineShare * lineHeight)));
}

}  // namespace engine
