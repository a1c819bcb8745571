/*
 * Drives a button's scale from a small press state. The Button's callback starts a press, and
 * Update then watches the input until the pointer comes up or leaves. Each of these steps replaces
 * the single running tween, and _startScale is the scale that press and release are computed from.
 */
#include "game/ui/animation/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr int kPrimaryPointer = 0;
// Below this squared difference two scales count as equal.
constexpr float kSameScale = 1e-10f;

bool SameXY(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // The limit applies to the squared distance, so scales less than about 0.00001 apart are
    // equal; z is ignored.
    return dx * dx + dy * dy < kSameScale;
}

}  // namespace

void ButtonAnimation::Awake() {
    // The resting scale is taken once here; a later change of the object's scale is not noticed
    // unless SetStartScale is called.
    _startScale = setStartScale ? startScale : Target().transform().localScale();
    if (auto* button = GetComponent<engine::Button>()) {
        button->SetPressAnimation([self = engine::Ref<ButtonAnimation>(this)] {
            // The button may outlive this component, hence the checked Ref. A disabled component
            // must ignore the press, because its Update would not run to see the release.
            if (self && self->isActiveAndEnabled()) {
                self->OnPointerDown();
            }
        });
    }
}

void ButtonAnimation::Update() {
    if (!_isDown) {
        return;
    }
    // Release is tested before leaving, so letting go outside the button in the same frame still
    // counts as a release.
    if (engine::Input::GetMouseButtonUp(kPrimaryPointer)) {
        OnPointerUp();
    } else if (engine::Input::GetMouseButton(kPrimaryPointer) && !PointerOverButton()) {
        OnPointerExit();
    }
}

void ButtonAnimation::OnDisable() {
    // The tween has to stop first, or it could write its own scale over the restored one.
    KillTween();
    Target().transform().SetLocalScale(_startScale);
}

void ButtonAnimation::OnDestroy() {
    // The completion callback captures this, and the scaled object may be another one that lives
    // on, so the tween must not outlast the component.
    KillTween();
}

engine::GameObject& ButtonAnimation::Target() const {
    return transformToScale ? *transformToScale : gameObject();
}

bool ButtonAnimation::PointerOverButton() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    // Without a RectTransform the pointer counts as being outside.
    return rect != nullptr && rect->screenRect().Contains(engine::Input::mousePosition());
}

void ButtonAnimation::OnPointerDown() {
    _isDown = true;
    PointerDown();
}

void ButtonAnimation::OnPointerUp() {
    if (!_isDown) {
        return;
    }
    _isDown = false;
    PointerUp();
}

void ButtonAnimation::OnPointerExit() {
    if (SameXY(Target().transform().localScale(), _startScale)) {
        return;
    }
    _isDown = false;
    _currentTween.Kill();
    _isTweeningInProgress = true;
    _currentTween = engine::tween::NewSequence(Target())
                        .Append(engine::tween::Scale(Target(), _startScale, kLeaveReturnSec))
                        .OnComplete([this] { OnTweenerComplete(); });
}

void ButtonAnimation::PointerDown() {
    RunDownAnimation(_startScale * pressScalePerc);
}

void ButtonAnimation::PointerUp() {
    RunUpAnimation(isScaleUp, _startScale);
}

void ButtonAnimation::RunDownAnimation(engine::Vector3 scale) {
    _currentTween.Kill();
    _isTweeningInProgress = true;
    _currentTween = engine::tween::NewSequence(Target())
                        .Append(engine::tween::Scale(Target(), scale, pressDurationSec))
                        .SetUnscaledTime()
                        .OnComplete([this] { OnTweenerComplete(); });
}

void ButtonAnimation::RunUpAnimation(bool scaleUp, engine::Vector3 scale) {
    _currentTween.Kill();
    if (!scaleUp) {
        // No tween starts on this path, so the in-progress flag is cleared by hand.
        OnTweenerComplete();
        return;
    }
    _isTweeningInProgress = true;
    // With the defaults, 0.3 s * 0.6 gives 0.18 s of growing to 1.03 times the resting scale, then
    // 0.12 s back to it.
    const float grow = releaseDurationSec * kReleaseGrowShare;
    _currentTween = engine::tween::NewSequence(Target())
                        .Append(engine::tween::Scale(Target(), scale * releaseScalePerc, grow))
                        .Append(engine::tween::Scale(Target(), scale, releaseDurationSec - grow))
                        .SetUnscaledTime()
                        .OnComplete([this] { OnTweenerComplete(); });
}

void ButtonAnimation::KillTween() {
    _currentTween.Kill();
    _currentTween = {};
    _isDown = false;
    _isTweeningInProgress = false;
}

void ButtonAnimation::OnTweenerComplete() {
    _currentTween = {};
    _isTweeningInProgress = false;
}

}  // namespace game
