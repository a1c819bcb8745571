/*
 * Flies a projectile along an arc: Shot stores the target, tower and start point, and Update then
 * advances _time until it passes 1. Landing goes through the virtual OnLanded, so derived
 * projectiles change the impact without touching the flight.
 */
#include "game/towers/projectiles/BulletBezier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/towers/Tower.h"
#include "game/towers/projectiles/Bezier.h"

namespace game {

void BulletBezier::Shot(engine::Vector2 _startPos, engine::Ref<Enemy> _enemy, Tower& _tower) {
    _time = 0.0f;
    m_tower = _tower;
    damageAtLaunch_ = _tower.m_myTowerData.iDamage;
    m_enemy = std::move(_enemy);
    vStartPos = _startPos;
    vCurrentPos = _startPos;
    if (const Enemy* enemy = m_enemy.get()) {
        vEnemyPos = enemy->BulletPos();
    }
    bShot = true;
}

std::int32_t BulletBezier::Damage() const {
    const Tower* tower = m_tower.get();
    return tower != nullptr ? tower->m_myTowerData.iDamage : damageAtLaunch_;
}

void BulletBezier::HitEnemy() {
    if (Enemy* enemy = m_enemy.get()) {
        enemy->ReduceHP(Damage());
    }
}

void BulletBezier::Update() {
    if (!bShot) {
        return;
    }
    // A deactivated enemy still exists, so its Ref is not null. Dropping it leaves the end point
    // where it was and keeps HitEnemy from hurting that enemy should it become active again during
    // the flight.
    if (const Enemy* enemy = m_enemy.get();
        enemy != nullptr && !enemy->gameObject().activeInHierarchy()) {
        m_enemy = nullptr;
    }
    _time += engine::Time::deltaTime() * fSpeed;
    // Only a walking target is followed: one that stopped to fight a soldier is
    // hit where it stood when it stopped.
    if (const Enemy* enemy = m_enemy.get();
        enemy != nullptr && enemy->isStatus(EnemySTATUS::Moving)) {
        vEnemyPos = enemy->BulletPos();
    }
    if (_time <= 1.0f) {
        const engine::Vector2 next = Bezier::GetBezier(vStartPos, vEnemyPos, _time, fHigh);
        // The heading is taken from the old position, so this must come before SetPosition.
        Rotation(transform().position(), next);
        vCurrentPos = next;
        transform().SetPosition({next.x, next.y, 0.0f});
        return;
    }
    // Clearing bShot makes a reused projectile wait for its next Shot. The impact runs before the
    // deactivation, while the projectile is not yet free for reuse.
    bShot = false;
    OnLanded();
    gameObject().SetActive(false);
}

void BulletBezier::OnDisable() {
    transform().SetEulerAngles(kRestingRotation);
}

engine::GameObject* BulletBezier::ShowPoolEffect(TheEnumManager::ITEMS_POOLING eItem) const {
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    engine::GameObject* effect = pools != nullptr ? pools->GetObj(eItem).GetItem() : nullptr;
    if (effect != nullptr) {
        const engine::Vector3 here = transform().position();
        effect->transform().SetPosition({here.x, here.y, 0.0f});
        effect->SetActive(true);
    }
    return effect;
}

}  // namespace game
