/*
 * Makes a world circle by transforming the centre and scaling the radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CircleCollider2D::worldShape() const {
    const Vector3 scale = transform().lossyScale();
    // abs handles mirrored objects: radius 0.5 under scale (-3, 2) gives 1.5.
    const float worldRadius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    return ColliderShape::Circle(transform().TransformPoint(offset()), worldRadius);
}

}  // namespace engine
