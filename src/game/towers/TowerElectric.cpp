/*
 * Hits without a projectile: one call to Attack draws the lines, starts the strike effect, takes
 * the hit points and posts the splash. SetTowerRender chooses the emitters that Attack draws from.
 * Only the strike effect needs time, so it runs as a routine that hides its object again.
 */
#include "game/towers/TowerElectric.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Enemy.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/TheElectric.h"

namespace game {

namespace {

// Where shots aim: the body point, or the feet of an enemy without one.
engine::Vector3 BodyPoint(const Enemy& enemy) {
    const engine::GameObject* body = enemy.m_tranBodyPoint.get();
    return (body != nullptr ? body->transform() : enemy.transform()).position();
}

}  // namespace

void TowerElectric::Attack(Enemy& _enemy) {
    TheSound::Play(SoundInGame::attack_thunder);
    // Read before the damage, so the lines and the strike share one point whatever the hit does to
    // the enemy.
    const engine::Vector3 body = BodyPoint(_enemy);
    for (const engine::Ref<TheElectric>& emitter : {m_MainTheElectric1, m_MainTheElectric2}) {
        if (TheElectric* line = emitter.get()) {
            line->ShowElectric({body.x, body.y});
        }
    }
    StartCoroutine(Strike(body));
    const std::int32_t damage = m_myTowerData.iDamage;
    _enemy.ReduceHP(damage);
    // The division drops the remainder: 23 damage splashes 4, and anything from 0 to 4 splashes
    // nothing.
    TheEventManager::PostEvent_RocketHit(_enemy.CurrentPos(), SplashDamage(damage));
}

engine::Routine TowerElectric::Strike(engine::Vector3 point) {
    engine::GameObject* thunder = m_objThunder.get();
    if (thunder == nullptr) {
        co_return;
    }
    const float scale = kStrikeScale.at(static_cast<std::size_t>(eTowerLevel));
    thunder->transform().SetPosition({point.x, point.y, point.z - kStrikeDepth});
    thunder->transform().SetLocalScale(engine::Vector3::one() * scale);
    thunder->SetActive(true);
    if (auto* particles = thunder->GetComponent<engine::ParticleSystem>()) {
        // Stopping and clearing first makes the burst start afresh even if particles of an earlier
        // strike are still in the air.
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
    co_await engine::WaitForSeconds{kStrikeSeconds};
    // Looked up again after the wait, because a raw pointer kept across it could dangle if the
    // object were destroyed meanwhile.
    if (engine::GameObject* still = m_objThunder.get()) {
        still->SetActive(false);
    }
}

void TowerElectric::SetTowerRender(int _level, bool _animate) {
    ShowLevelBody(LIST_TOWER_LEVEL, _level);
    if (_level == static_cast<int>(TOWER_LEVEL::level_4)) {
        m_MainTheElectric1 = LIST_ELECTRIC_LEVEL[3];
        m_MainTheElectric2 = LIST_ELECTRIC_LEVEL[4];
    } else {
        m_MainTheElectric1 = LIST_ELECTRIC_LEVEL.at(static_cast<std::size_t>(_level));
        // Clears a second emitter left from level_4; Attack skips a null one.
        m_MainTheElectric2 = nullptr;
    }
    ShowLevel(_level, _animate);
}

}  // namespace game
