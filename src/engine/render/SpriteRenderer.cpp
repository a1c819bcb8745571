/*
 * Works out a sprite's size from the set size and the image's natural size, then places its four
 * corners in the world through the transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Vector2 SpriteRenderer::DrawSize(Vector2 naturalSize) const {
    const bool hasWidth = size_.x > 0.0f;
    const bool hasHeight = size_.y > 0.0f;
    if (hasWidth && hasHeight) {
        return size_;
    }
    if (hasWidth) {
        // Size (2, 0) with a natural size of 4 by 1 gives 2 by 0.5; a zero natural width falls
        // back to a square.
        const float aspect = naturalSize.x > 0.0f ? naturalSize.y / naturalSize.x : 1.0f;
        return {size_.x, size_.x * aspect};
    }
    if (hasHeight) {
        const float aspect = naturalSize.y > 0.0f ? naturalSize.x / naturalSize.y : 1.0f;
        return {size_.y * aspect, size_.y};
    }
    return naturalSize;
}

SpriteRenderer::Corners SpriteRenderer::WorldCorners(Vector2 naturalSize) const {
    const Vector2 drawn = DrawSize(naturalSize);
    const float left = -pivot_.x * drawn.x;
    const float bottom = -pivot_.y * drawn.y;
    const float right = left + drawn.x;
    const float top = bottom + drawn.y;
    const Transform& t = transform();
    const auto world = [&](float x, float y) -> Vector2 {
        // Negating x after the pivot offset mirrors about the pivot: a span of -0.5 to 1.5 becomes
        // 0.5 to -1.5.
        return t.TransformPoint({flipX_ ? -x : x, y, 0.0f});
    };
    return {world(left, top), world(right, top), world(right, bottom), world(left, bottom)};
}

}  // namespace engine
