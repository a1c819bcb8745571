/*
 * Plays a cast as a timed sequence: attack picture, wind-up, bolt, recovery, normal picture and
 * turn. Attack decides whether to cast and which way to turn. SendBolt can still decline to shoot,
 * in which case the caster finishes the sequence without a sound or a bolt.
 */
#include "game/towers/TowerMagic.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/BulletMove.h"

namespace game {

void TowerMagic::Attack(Enemy& _enemy) {
    const engine::Vector2 targetPos = _enemy.CurrentPos();
    if (!MainCode_Gameplay::IsSafetyRange(targetPos)) {
        return;
    }
    // Fixed when the attack starts, even though the turn comes last. A tower at x 2 with a target
    // at x 5 gets 180; equal x gives 0.
    const float angle = targetPos.x > vCurrentPos.x ? 180.0f : 0.0f;
    StartCoroutine(Cast(angle, &_enemy));
}

engine::Routine TowerMagic::Cast(float angle, engine::Ref<Enemy> target) {
    SetCasterPicture(m_spriteWitch_attack);
    co_await engine::WaitForSeconds{kWindUp};
    // The target may have changed during the wind-up, so it must still exist and also be active.
    if (Enemy* enemy = target.get(); enemy != nullptr && enemy->gameObject().activeInHierarchy()) {
        SendBolt(*enemy);
    }
    co_await engine::WaitForSeconds{kRecover};
    SetCasterPicture(m_spriteWitch_normal);
    if (engine::SpriteRenderer* caster = m_WitchSpriterRenderer.get()) {
        caster->transform().SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
}

void TowerMagic::SendBolt(Enemy& target) {
    const engine::Vector3 hands = m_tranStartBullet->transform().position();
    const engine::Vector2 start{hands.x, hands.y};
    // Tested before the pool is touched, so a distant target takes no item from it. A distance of
    // exactly 20 is already too far.
    if (engine::Vector2::Distance(target.CurrentPos(), start) >= kMaxBoltDistance) {
        return;
    }
    engine::GameObject* item = TakeFromPool(ITEMS_POOLING::Bullet_TowerMagic);
    BulletMove* bolt = item != nullptr ? item->GetComponent<BulletMove>() : nullptr;
    if (bolt == nullptr) {
        return;
    }
    TheSound::Play(SoundInGame::attack_magic);
    item->SetActive(true);
    item->transform().SetPosition({start.x, start.y, 0.0f});
    bolt->Shot(start, &target, *this);
    _bullet = item;
}

void TowerMagic::SetCasterPicture(const std::string& sprite) {
    if (engine::SpriteRenderer* caster = m_WitchSpriterRenderer.get()) {
        caster->SetSprite(sprite);
    }
}

void TowerMagic::SetTowerRender(int _level, bool _animate) {
    ShowLevelSprite(sprTowerRender, LIST_TOWER_SPRITE, _level);
    ShowLevel(_level, _animate);
}

}  // namespace game
