/*
 * Creates the collider world and adds one step to the pointer phase: trigger calls go out first,
 * so a press picks among the colliders as those callbacks left them.
 */
#include "engine/physics/PhysicsSubsystem.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subsystems.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void AddPhysics(Subsystems& subsystems) {
    PhysicsWorld& world = subsystems.Make<PhysicsWorld>();
    subsystems.AddStep(FramePhase::Pointer, [&world](Runtime& runtime) {
        world.DispatchTriggers();
        const InputState& input = runtime.input();
        if (input.pointerPressed) {
            world.DispatchMouseDown(input.pointerPosition);
        }
    });
}

}  // namespace engine
