/*
 * Maps a tween's linear progress to eased progress with pure functions that keep no state.
 * Evaluate settles both ends first, so the curves below only have to be right strictly between 0
 * and 1. Several Out curves are the In curve turned round, as 1 - f(1 - t).
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine::ease {

namespace {

constexpr float kTwoPi = 2.0f * mathf::kPi;

// Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
// Each shift of t centres an arc on its low point, at 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) {
        return kScale * t * t;
    }
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// Negative until t reaches s / (s + 1), about 0.63 for the default overshoot; that is the swing
// backwards.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

float InOutBack(float t, float s) {
    // The in and out halves each swing by the overshoot, hence the wider constant.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * InBack(t, s);
    }
    t -= 2.0f;
    // Here t runs from -1 to 0; at -1 this gives 0.5, where the first half ends.
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float OutElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) {
        period = 0.3f;
    }
    // The phase shift makes the curve start at exactly 0 for any amplitude.
    float shift = period / 4.0f;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
    } else {
        // asin needs an argument of at most 1, hence the floor on amplitude; at amplitude 1 this
        // equals period / 4.
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
    // The swing has only faded to 1/1024 of the amplitude at t = 1, so the exact end comes from
    // Evaluate.
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
    // Exact ends whatever the curve's rounding: a tween must land on its target.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InSine:
            return 1.0f - std::cos(t * mathf::kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * mathf::kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * mathf::kPi));
        case Ease::InBack:
            return InBack(t, params.overshoot);
        case Ease::OutBack:
            return 1.0f - InBack(u, params.overshoot);
        case Ease::InOutBack:
            return InOutBack(t, params.overshoot);
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half holds a whole bounce: t = 0.25 gives about 0.117 and t = 0.75 about 0.883.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
        case Ease::OutElastic:
            return OutElastic(t, params.amplitude, params.period);
    }
    // Reached only by a value outside the enum, which then runs as linear.
    return t;
}

}  // namespace engine::ease
