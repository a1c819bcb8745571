#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace game {

// A panel that slides between its shown place (where it stands when it starts) and
// a hidden place _offset away: in with an elastic bounce, out in half the time. It
// moves the local position, which for a UI object is its anchored position, on game
// time.
class TweenAnimation : public engine::Component {
public:
    float _duration = 0.3f;
    float _bounceAmplitude = 1.5f;
    float _bouncePeriod = 0.3f;
    // Start at the hidden place.
    bool _startWithOutState = true;
    // From the shown to the hidden place.
    engine::Vector3 _offset;

    engine::Vector3 shownPosition() const { return _pos; }
    engine::Vector3 hiddenPosition() const { return _hidePos; }

    void PlayIn();
    // afterPlay runs once the panel is at its hidden place (not when the slide is
    // stopped on the way).
    void PlayOut(std::function<void()> afterPlay = {});
    void Kill();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Vector3 _pos;
    engine::Vector3 _hidePos;
    engine::Tween _tween;
};

}  // namespace game
