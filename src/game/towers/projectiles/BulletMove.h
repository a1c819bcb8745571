#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Enemy;
class Tower;

// The homing bolt of the magic tower: flies straight at fSpeed toward its target's
// body point, following it while it walks. On arrival it hurts the target (if it
// still exists) and deactivates; a bolt whose target vanished flies on to the last
// point and vanishes there without damage.
class BulletMove : public engine::Component {
public:
    // Farther than this from the target, a launch is refused.
    static constexpr float kMaxLaunchDistance = 20.0f;

    // Template values.
    float fSpeed = 5.0f;  // world units per second
    // Copied at the target on a hit; empty: nothing. Each copy is a new object,
    // so the shipped bolt leaves it empty.
    std::string objectToSpawnOnHit;

    engine::Ref<Tower> m_tower;
    engine::Ref<Enemy> m_enemy;
    bool bShot = false;
    engine::Vector2 vCurrentPos;
    engine::Vector2 vEnemyPos;

    // Does nothing when the enemy is missing or inactive, or lies kMaxLaunchDistance
    // or more from _startPos. The bolt first aims at the enemy's feet.
    void Shot(engine::Vector2 _startPos, engine::Ref<Enemy> _enemy, Tower& _tower);

    // Hurts the target, if it still exists, by the firing tower's damage (the
    // damage it had at launch once it has been sold); then the bolt deactivates.
    void HitEnemy();

protected:
    void Update() override;

private:
    std::int32_t damageAtLaunch_ = 0;
};

}  // namespace game
