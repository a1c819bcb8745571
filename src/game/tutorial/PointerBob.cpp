#include "game/tutorial/PointerBob.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PointerBob::Update() {
    const float phase = engine::Time::time() * _frequency * std::numbers::pi_v<float>;
    engine::Vector3 at = transform().localPosition();
    // Only ever above the resting place: the fingertip touches its target at the bottom.
    at.y = _height * std::abs(std::sin(phase));
    transform().SetLocalPosition(at);
}

void PointerBob::OnDisable() {
    engine::Vector3 at = transform().localPosition();
    at.y = 0.0f;
    transform().SetLocalPosition(at);
}

}  // namespace game
