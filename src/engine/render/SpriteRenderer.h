#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite drawn in the world at its object's transform.
//
// The sprite is an asset name that the platform resolves ("tower_archer_1" is
// assets/sprites/tower_archer_1.svg); an empty name draws nothing. A sprite's natural
// size is its image size at kPixelsPerUnit, so art drawn at 72 px per unit shows at
// its authored size under the default camera.
//
// Mirroring: flipX mirrors the image about the pivot, within the object; a mirroring
// transform (rotation y 180 on the object or any ancestor) mirrors the whole object.
// Each is a horizontal mirror, so together they cancel. WorldCorners applies both,
// with the transform's z rotation, scale and parents: the platform only maps the
// image's corners onto the points it returns.
class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 72.0f;

    // Where each corner of the image lands in the world (x, y).
    struct Corners {
        Vector2 topLeft;
        Vector2 topRight;
        Vector2 bottomRight;
        Vector2 bottomLeft;
    };

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    // Into the name's own storage: switching between two pictures allocates nothing.
    void SetSprite(std::string_view sprite) { sprite_.assign(sprite); }

    // Multiplies the image's colour; its alpha fades the sprite.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    // In world units, before the transform's scale. Zero in both means the natural
    // size; zero in one follows the other at the image's aspect ratio.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // The point of the image that sits at the object's origin, in fractions of its
    // size: (0, 0) lower-left, (1, 1) upper-right; the centre by default.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }

    // The drawn size in world units (before the transform's scale) for an image
    // whose natural size is naturalSize world units (pixels / kPixelsPerUnit).
    Vector2 DrawSize(Vector2 naturalSize) const;
    Corners WorldCorners(Vector2 naturalSize) const;

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    Vector2 size_;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
