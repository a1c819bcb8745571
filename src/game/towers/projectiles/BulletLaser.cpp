/*
 * Draws a straight beam from the point where the shot began to its target, redrawn on each update
 * while the target exists and cleared once it is gone.
 */
#include "game/towers/projectiles/BulletLaser.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

void BulletLaser::Awake() {
    line_ = gameObject().GetComponent<engine::LineRenderer>();
}

void BulletLaser::Shot(engine::Ref<engine::GameObject> _target) {
    target_ = std::move(_target);
    const engine::Vector3 here = transform().position();
    // Saved before the move to kBeamDepth, so the beam's start keeps the z it was fired from.
    start_ = here;
    transform().SetPosition({here.x, here.y, kBeamDepth});
}

void BulletLaser::StopShot() {
    target_ = nullptr;
    if (engine::LineRenderer* line = line_.get()) {
        line->SetPoints({});
    }
}

void BulletLaser::Update() {
    engine::LineRenderer* line = line_.get();
    if (line == nullptr) {
        return;
    }
    if (const engine::GameObject* target = target_.get()) {
        line->SetUseWorldSpace(true);
        line->SetPoints({start_, target->transform().position()});
    } else if (!line->points().empty()) {
        line->SetPoints({});
    }
}

}  // namespace game
