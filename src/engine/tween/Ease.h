#pragma once

#include <cstdint>

namespace engine {

// The shape of a tween's progress over time.
enum class Ease : std::int32_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic,
};

// Settings of the eases that take them; every other ease ignores them.
struct EaseParams {
    // Back: how far the curve swings past its ends (1.70158 swings about 10 %).
    float overshoot = 1.70158f;
    // OutElastic: the height of the first swing past the end (below 1 reads as 1) and the
    // length of one swing as a fraction of the whole tween (0 or less reads as 0.3).
    float amplitude = 1.0f;
    float period = 0.3f;
};

namespace ease {

// The eased progress at t in [0, 1] (clamped). Every ease maps 0 to exactly 0 and 1 to
// exactly 1; Back and Elastic leave [0, 1] on the way.
float Evaluate(Ease ease, float t, const EaseParams& params = {});

}  // namespace ease
}  // namespace engine
