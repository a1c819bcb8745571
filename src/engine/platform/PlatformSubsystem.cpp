/*
 * Ties a platform into the frame through callbacks that hold it by reference: one polls the input
 * and then returns the time step, another draws; its mixer is shared.
 */
#include "engine/platform/PlatformSubsystem.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subsystems.h"
#include "engine/platform/Platform.h"

namespace engine {

void AddPlatform(Subsystems& subsystems, Platform& platform) {
    subsystems.Share<Mixer>(platform.mixer());
    subsystems.SetInput([&platform](InputState& input) {
        platform.PollInput(input);
        return platform.FrameStep();
    });
    subsystems.AddStep(FramePhase::Draw, [&platform](Runtime& runtime) { platform.Draw(runtime); });
}

}  // namespace engine
