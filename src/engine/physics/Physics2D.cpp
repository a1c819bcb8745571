/*
 * Forwards the point query to the PhysicsWorld of the current Runtime, so one must exist.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
    return Runtime::Current().subsystem<PhysicsWorld>().OverlapPoint(worldPoint, layerMask);
}

}  // namespace engine
