#include "engine/tween/EasedTweenNode.h"

#include <algorithm>

namespace engine {

EasedTweenNode::EasedTweenNode(std::uint64_t id, float seconds)
    : TweenNode(id), duration_(std::max(0.0f, seconds)) {}

void EasedTweenNode::SetEase(Ease ease, const EaseParams& params) {
    ease_ = ease;
    params_ = params;
}

void EasedTweenNode::Goto(float position) {
    // A tween without duration is at its end as soon as it starts.
    const float t = duration_ > 0.0f ? position / duration_ : 1.0f;
    Show(ease::Evaluate(ease_, t, params_));
}

}  // namespace engine
