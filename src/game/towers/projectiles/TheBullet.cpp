/*
 * Flies an object straight to a fixed point and deactivates it there. Shot only stores the point
 * and raises the flag; Update starts from wherever the object stands and keeps its depth.
 */
#include "game/towers/projectiles/TheBullet.h"

#include "engine/core/GameObject.h"
#include "game/towers/projectiles/Flight.h"

namespace game {

void TheBullet::Shot(engine::Vector2 _target) {
    target_ = _target;
    flying_ = true;
}

void TheBullet::Update() {
    if (!flying_) {
        return;
    }
    const engine::Vector3 here = transform().position();
    const engine::Vector2 next = Flight::Step(here, target_, fSpeed);
    transform().SetPosition({next.x, next.y, here.z});
    if (Flight::Arrived(next, target_)) {
        flying_ = false;
        gameObject().SetActive(false);
    }
}

}  // namespace game
