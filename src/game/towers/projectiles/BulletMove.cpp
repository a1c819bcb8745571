/*
 * Launches a bolt, steers it each frame and ends the flight with a hit. Shot fills in the flight
 * state and raises bShot last; Update does nothing while the flag is down, and HitEnemy lowers it
 * again.
 */
#include "game/towers/projectiles/BulletMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/Enemy.h"
#include "game/towers/Tower.h"
#include "game/towers/projectiles/Flight.h"

namespace game {

void BulletMove::Shot(engine::Vector2 _startPos, engine::Ref<Enemy> _enemy, Tower& _tower) {
    const Enemy* enemy = _enemy.get();
    // A refused launch returns before any field is written, so a flight already under way goes on
    // unchanged.
    if (enemy == nullptr || !enemy->gameObject().activeInHierarchy() ||
        engine::Vector2::Distance(_startPos, enemy->CurrentPos()) >= kMaxLaunchDistance) {
        return;
    }
    m_tower = _tower;
    damageAtLaunch_ = _tower.m_myTowerData.iDamage;
    m_enemy = std::move(_enemy);
    vCurrentPos = _startPos;
    vEnemyPos = enemy->CurrentPos();
    bShot = true;
}

void BulletMove::Update() {
    if (!bShot) {
        return;
    }
    // A target that was switched off is dropped for good: if its object becomes active again
    // during the flight, the bolt neither follows nor hurts it.
    if (const Enemy* enemy = m_enemy.get();
        enemy != nullptr && !enemy->gameObject().activeInHierarchy()) {
        m_enemy = nullptr;
    }
    // While the enemy is in another status than Moving, the last aim point stays in force.
    if (const Enemy* enemy = m_enemy.get();
        enemy != nullptr && enemy->isStatus(EnemySTATUS::Moving)) {
        vEnemyPos = enemy->BulletPos();
    }
    vCurrentPos = Flight::Step(vCurrentPos, vEnemyPos, fSpeed);
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, 0.0f});
    if (Flight::Arrived(vCurrentPos, vEnemyPos)) {
        HitEnemy();
    }
}

void BulletMove::HitEnemy() {
    if (Enemy* enemy = m_enemy.get()) {
        if (!objectToSpawnOnHit.empty()) {
            const engine::Vector2 at = enemy->CurrentPos();
            engine::Instantiate(objectToSpawnOnHit, {at.x, at.y, 0.0f});
        }
        const Tower* tower = m_tower.get();
        enemy->ReduceHP(tower != nullptr ? tower->m_myTowerData.iDamage : damageAtLaunch_);
    }
    bShot = false;
    gameObject().SetActive(false);
}

}  // namespace game
