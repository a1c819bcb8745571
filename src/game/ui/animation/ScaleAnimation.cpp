/*
 * Restarts a two-step scale sequence at each enable, from the scale stored at Awake.
 */
#include "game/ui/animation/ScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void ScaleAnimation::Awake() {
    // Only x is kept, so an uneven scale comes back uniform.
    _defaultScale = transform().localScale().x;
}

void ScaleAnimation::OnEnable() {
    engine::GameObject& object = gameObject();
    engine::tween::Kill(object);
    // An earlier run may have ended at zero, so the starting scale is set again.
    object.transform().SetLocalScale({_defaultScale, _defaultScale, _defaultScale});
    engine::tween::NewSequence(object)
        .Append(engine::tween::Scale(object, engine::Vector3::one(), _duration * _startToEndRatio))
        .Append(engine::tween::Scale(object, {0.0f, 0.0f, 0.0f},
                                     _duration * (1.0f - _startToEndRatio)));
}

}  // namespace game
