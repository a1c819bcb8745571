#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// A tween of one value from a start to an end over a fixed duration, along an ease.
class EasedTweenNode : public TweenNode {
public:
    EasedTweenNode(std::uint64_t id, float seconds);

    void SetEase(Ease ease, const EaseParams& params);

protected:
    // Shows the value at an eased progress: 0 the start, 1 the end (eases may overshoot).
    // Implementations interpolate as a(1 - p) + b p, which is exact at both ends.
    virtual void Show(float progress) = 0;

    float PassDuration() const override { return duration_; }
    void Goto(float position) override;
    void Restore() override { Show(0.0f); }

private:
    float duration_;
    Ease ease_ = Ease::OutQuad;
    EaseParams params_;
};

}  // namespace engine
