#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/PoolItems.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;
class Tower;

// A projectile that flies an arc from its start point to its target's body point
// in 1 / fSpeed seconds, whatever the distance. It follows the target while the
// target walks, and keeps the last followed point once the target stops walking
// (fights a soldier) or disappears. At the end of the flight it applies its impact
// and deactivates itself, which returns it to its pool.
//
// This base turns nothing and its impact is HitEnemy; BulletArcher and BulletStone
// specialise both.
class BulletBezier : public engine::Component {
public:
    // The rotation a projectile rests with in its pool.
    static constexpr engine::Vector3 kRestingRotation{0.0f, 0.0f, 90.0f};

    // Template values.
    float fSpeed = 1.0f;  // flight progress per second
    float fHigh = 1.0f;   // world units: how far the curve's control point is raised

    engine::Ref<Tower> m_tower;
    engine::Ref<Enemy> m_enemy;  // null once the target is gone
    engine::Vector2 vStartPos;
    engine::Vector2 vCurrentPos;
    engine::Vector2 vEnemyPos;  // the arc's end point, as last followed
    bool bShot = false;         // true while flying
    float _time = 0.0f;         // flight progress, 0 to 1

    // Launches the projectile from _startPos at _enemy (which may be null) for
    // _tower. The caller places and activates it, in either order.
    void Shot(engine::Vector2 _startPos, engine::Ref<Enemy> _enemy, Tower& _tower);

    // The damage of the firing tower at this moment; the damage it had at launch
    // once it has been sold.
    std::int32_t Damage() const;

    // ReduceHP of the target (if it still exists) by Damage().
    virtual void HitEnemy();
    // Turns the projectile along its path; this base does not turn.
    virtual void Rotation(engine::Vector2 /*from*/, engine::Vector2 /*to*/) {}

protected:
    void Update() override;
    void OnDisable() override;

    // What the end of a flight does, just before the projectile deactivates. Only a
    // projectile that was launched and landed gets here: the deactivation that the
    // pool performs on a fresh copy, or a scene closing under a flying one, does
    // not count as an impact.
    virtual void OnLanded() { HitEnemy(); }

    // A pooled effect of that kind, placed at the projectile (z 0) and activated;
    // null when the pool has none.
    engine::GameObject* ShowPoolEffect(TheEnumManager::ITEMS_POOLING eItem) const;

private:
    std::int32_t damageAtLaunch_ = 0;
};

}  // namespace game
