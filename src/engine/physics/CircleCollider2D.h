#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset. Under a non-uniform scale it stays a circle, sized
// by the larger of the two world scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    ColliderShape worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
