#pragma once

namespace engine {

class Subsystems;

// The colliders' world, owned by the Runtime (Runtime::subsystem<PhysicsWorld>()), and
// its turn at step 4 of every frame: trigger overlaps, then OnMouseDown for a press.
void AddPhysics(Subsystems& subsystems);

}  // namespace engine
