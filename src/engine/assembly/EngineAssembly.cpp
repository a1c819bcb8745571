#include "engine/assembly/EngineAssembly.h"

#include "engine/physics/PhysicsSubsystem.h"
#include "engine/platform/PlatformSubsystem.h"
#include "engine/tween/TweenSubsystem.h"
#include "engine/ui/UiSubsystem.h"

namespace engine {

// The order is the frame's: within a phase the steps run as they are added here.
Subsystems AssembleEngine(Platform& platform) {
    Subsystems subsystems;
    // Steps 1, 2 and 11: input, the real time step, drawing.
    AddPlatform(subsystems, platform);
    // Step 4: trigger overlaps and OnMouseDown before the UI sees the pointer.
    AddPhysics(subsystems);
    AddEventSystem(subsystems);
    // Step 8.
    AddTweens(subsystems);
    return subsystems;
}

}  // namespace engine
