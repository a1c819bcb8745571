/*
 * Creates the TweenRunner and has the Animation phase pass it the clock's two deltas; the step
 * holds the runner by reference, so the runner must outlive it.
 */
#include "engine/tween/TweenSubsystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Subsystems.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

void AddTweens(Subsystems& subsystems) {
    TweenRunner& tweens = subsystems.Make<TweenRunner>();
    subsystems.AddStep(FramePhase::Animation, [&tweens](Runtime& runtime) {
        const Clock& clock = runtime.clock();
        tweens.Advance(clock.deltaTime, clock.unscaledDeltaTime);
    });
}

}  // namespace engine
