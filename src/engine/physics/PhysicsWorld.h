#pragma once

#include "engine/core/Math.h"

namespace engine {

// Colliders of the running world: point picking, trigger overlaps, OnMouseDown.
class PhysicsWorld {
public:
    void DispatchTriggers() {}
    void DispatchMouseDown(Vector2 /*screenPosition*/) {}
};

}  // namespace engine
