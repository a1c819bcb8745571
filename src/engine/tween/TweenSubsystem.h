#pragma once

namespace engine {

class Subsystems;

// The running tweens, owned by the Runtime (Runtime::subsystem<TweenRunner>()), and their
// turn at step 8 of every frame, by this frame's scaled and unscaled steps.
void AddTweens(Subsystems& subsystems);

}  // namespace engine
