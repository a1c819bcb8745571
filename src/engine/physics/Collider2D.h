#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// Base of the 2D colliders. The shape is given in the object's local space (offset
// and size in local units) and follows the object's world position, rotation and
// scale. A collider takes part in picking and overlaps while it is active and
// enabled; it registers with the running PhysicsWorld when created.
class Collider2D : public Component {
public:
    Collider2D();

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    // A trigger reports overlaps (OnTriggerStay2D) with every other collider.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // The outline in world units now.
    virtual ColliderShape worldShape() const = 0;
    bool OverlapPoint(Vector2 worldPoint) const { return worldShape().Contains(worldPoint); }
    // Depth used for picking: lower is nearer the camera.
    float worldZ() const;

private:
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
