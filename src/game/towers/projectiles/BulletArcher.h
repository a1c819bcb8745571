#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/PoolItems.h"
#include "game/towers/projectiles/BulletBezier.h"

namespace engine {
class GameObject;
}

namespace game {

// The arc projectile of the archer (arrow mode), the rocket launcher and the
// cannon (explosive mode) and the poison tower (poison mode). It points along its
// path. Its template sets the mode; the first true flag in the order arrow,
// explosive, poison decides the impact:
// - arrow: hits its target; an arrow whose target is gone sticks in the ground
//   (a BowDetail effect);
// - explosive: an area hit (OnRocketHit) of the tower's damage around the landing
//   point, then the FinishItemToSpawn effect; a sold tower's rocket only shows the
//   effect;
// - poison: hits its target, splashes, and leaves a poison pond of a tenth of the
//   damage for kPondLifetime seconds.
class BulletArcher : public BulletBezier {
public:
    using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;

    static constexpr float kPondLifetime = 2.5f;
    // The pond deals the tower's damage divided by this, per second.
    static constexpr int kPondDamageDivisor = 10;

    bool bIsBulletPosion = false;
    bool bIsArcher = false;
    bool bIsRocket = false;
    // The impact effect of the explosive mode; the cannon sets CrackHole.
    ITEMS_POOLING FinishItemToSpawn = ITEMS_POOLING::Explosion_of_Rocket;

    // The last movement step and heading (degrees).
    float xDis = 0.0f;
    float yDis = 0.0f;
    float alphal = 0.0f;
    engine::Vector3 _qua;  // the last rotation applied
    // The last impact and arrow-in-the-ground effects taken from the pools.
    engine::Ref<engine::GameObject> objExplosion;
    engine::Ref<engine::GameObject> _detailOfBow;

    // Heads from `from` to `to`: the angle of the step, turned half round when the
    // step goes left (or straight up or down).
    void Rotation(engine::Vector2 from, engine::Vector2 to) override;

protected:
    void OnLanded() override;

private:
    void LandArrow();
    void LandExplosive();
    void LandPoison();
    // A pond of the poison skill's template, from its pool.
    void LeavePond() const;
};

}  // namespace game
