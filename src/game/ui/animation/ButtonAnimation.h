#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

// The press animation of a button: it shrinks while the pointer holds it down and
// bounces back when the pointer comes up. The Button on its object reports the press;
// the release and the pointer leaving are read from the input every frame while held.
// Press and release tweens run in unscaled time, so buttons answer while the battle is
// paused. Disabling the component turns the animation off.
class ButtonAnimation : public engine::Component {
public:
    float pressScalePerc = 0.95f;
    float pressDurationSec = 0.2f;
    float releaseScalePerc = 1.03f;
    float releaseDurationSec = 0.3f;
    // When set, startScale is the resting scale instead of the scale found at Awake.
    bool setStartScale = false;
    engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
    // The object to scale; this component's own object when not set.
    engine::Ref<engine::GameObject> transformToScale;
    // Without it a released button stays at its pressed scale.
    bool isScaleUp = true;

    void SetStartScale(engine::Vector3 scale) { _startScale = scale; }
    engine::Vector3 restingScale() const { return _startScale; }
    bool isDown() const { return _isDown; }
    bool isTweeningInProgress() const { return _isTweeningInProgress; }

    // The pointer went down on the button, came up after it, or left it while held.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

    virtual void PointerDown();
    virtual void PointerUp();
    void RunDownAnimation(engine::Vector3 scale);
    void RunUpAnimation(bool scaleUp, engine::Vector3 scale);
    // Stops the current tween and clears the press.
    void KillTween();

protected:
    void Awake() override;
    void Update() override;
    // A button hidden in the middle of a press comes back at rest, not squashed.
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float kLeaveReturnSec = 0.1f;
    // Share of releaseDurationSec spent growing past the resting scale.
    static constexpr float kReleaseGrowShare = 0.6f;

    engine::GameObject& Target() const;
    bool PointerOverButton() const;
    void OnTweenerComplete();

    engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
    engine::Sequence _currentTween;
    bool _isDown = false;
    bool _isTweeningInProgress = false;
};

}  // namespace game
