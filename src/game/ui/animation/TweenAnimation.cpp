/*
 * Slides an object between two places that Start works out, so Start must run before either play.
 * One tween runs at a time, and a new slide sets off from wherever the last one was stopped.
 */
#include "game/ui/animation/TweenAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace game {

void TweenAnimation::Start() {
    _pos = transform().localPosition();
    _hidePos = _pos + _offset;
    if (_startWithOutState) {
        transform().SetLocalPosition(_hidePos);
    }
}

void TweenAnimation::OnDisable() {
    // The panel stays where the slide was stopped.
    Kill();
}

void TweenAnimation::PlayIn() {
    Kill();
    const engine::EaseParams bounce{.amplitude = _bounceAmplitude, .period = _bouncePeriod};
    _tween = engine::tween::LocalMove(gameObject(), _pos, _duration)
                 .SetEase(engine::Ease::OutElastic, bounce);
}

void TweenAnimation::PlayOut(std::function<void()> afterPlay) {
    Kill();
    _tween = engine::tween::LocalMove(gameObject(), _hidePos, _duration * 0.5f);
    if (afterPlay) {
        _tween.OnComplete(std::move(afterPlay));
    }
}

void TweenAnimation::Kill() {
    _tween.Kill();
    _tween = {};
}

}  // namespace game
