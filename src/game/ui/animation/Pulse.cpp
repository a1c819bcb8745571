#include "game/ui/animation/Pulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
// Long enough to outlast any screen that shows it.
constexpr int kRepetitions = 1000;
}  // namespace

void Pulse::OnEnable() {
    if (_frequency <= 0.0f) {
        return;
    }
    engine::tween::Scale(gameObject(), {_magnitude, _magnitude, _magnitude}, 1.0f / _frequency)
        .SetLoops(kRepetitions, engine::LoopType::Yoyo);
}

void Pulse::OnDisable() {
    engine::tween::Kill(gameObject());
    gameObject().transform().SetLocalScale(engine::Vector3::one());
}

}  // namespace game
