/*
 * Builds the world outline from three transformed corners, so that rotation and scale end up in
 * the edge vectors.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider2D::worldShape() const {
    const Vector2 half = size_ * 0.5f;
    const Vector2 corner = transform().TransformPoint(offset() - half);
    const Vector2 alongX = transform().TransformPoint(offset() + Vector2{half.x, -half.y});
    const Vector2 alongY = transform().TransformPoint(offset() + Vector2{-half.x, half.y});
    // Subtracting the corner cancels the translation and leaves pure edges.
    return ColliderShape::Box(corner, alongX - corner, alongY - corner);
}

}  // namespace engine
