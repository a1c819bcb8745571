/*
 * Stores one curve per channel and samples them all at one normalised time; an empty curve yields
 * the rest value, 0 for what is added and 1 for what is multiplied.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kMinLength = 1e-3f;

// The enum's values serve directly as indices, so curves_ needs as many entries as there are
// channels; a new channel needs a larger array.
std::size_t IndexOf(AnimationClip::Channel channel) {
    return static_cast<std::size_t>(channel);
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, kMinLength)), loop_(loop) {}

AnimationClip& AnimationClip::SetCurve(Channel channel, AnimationCurve curve) {
    curves_[IndexOf(channel)] = std::move(curve);
    return *this;
}

const AnimationCurve& AnimationClip::curve(Channel channel) const {
    return curves_[IndexOf(channel)];
}

PoseOffset AnimationClip::Sample(float normalizedTime) const {
    const float t = mathf::Clamp01(normalizedTime);
    const auto valueOr = [&](Channel channel, float rest) {
        const AnimationCurve& c = curve(channel);
        return c.empty() ? rest : c.Evaluate(t);
    };
    return {{valueOr(Channel::PositionX, 0.0f), valueOr(Channel::PositionY, 0.0f)},
            {valueOr(Channel::ScaleX, 1.0f), valueOr(Channel::ScaleY, 1.0f)},
            valueOr(Channel::RotationZ, 0.0f)};
}

}  // namespace engine
