/*
 * Ties a collider to the physics world and reads its depth from the transform.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::Collider2D() {
    // The derived part does not exist yet, so Register must not call worldShape().
    Runtime::Current().subsystem<PhysicsWorld>().Register(*this);
}

float Collider2D::worldZ() const {
    return transform().position().z;
}

}  // namespace engine
