#include "game/towers/projectiles/BulletArcher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/Supporter.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"
#include "game/towers/Tower.h"

namespace game {

void BulletArcher::Rotation(engine::Vector2 from, engine::Vector2 to) {
    // The nudge keeps a straight up or down step from dividing by zero.
    xDis = to.x - from.x + 0.001f;
    yDis = to.y - from.y;
    alphal = std::atan(yDis / xDis) * engine::mathf::kRad2Deg;
    if (xDis <= 0.0f) {
        alphal += 180.0f;
    }
    _qua = {0.0f, 0.0f, alphal};
    transform().SetEulerAngles(_qua);
}

void BulletArcher::OnLanded() {
    if (bIsArcher) {
        LandArrow();
    } else if (bIsRocket) {
        LandExplosive();
    } else if (bIsBulletPosion) {
        LandPoison();
    }
}

void BulletArcher::LandArrow() {
    HitEnemy();
    const Enemy* enemy = m_enemy.get();
    if (enemy != nullptr && enemy->gameObject().activeInHierarchy()) {
        return;
    }
    // The target is gone (or this arrow killed it): the arrow stays in the ground.
    if (engine::GameObject* detail = ShowPoolEffect(ITEMS_POOLING::BowDetail)) {
        detail->transform().SetEulerAngles(transform().eulerAngles());
        _detailOfBow = detail;
    }
}

void BulletArcher::LandExplosive() {
    // The target is hurt only through the area hit, like every enemy near it.
    if (m_tower) {
        const engine::Vector3 here = transform().position();
        TheEventManager::PostEvent_RocketHit({here.x, here.y}, Damage());
    }
    if (engine::GameObject* explosion = ShowPoolEffect(FinishItemToSpawn)) {
        objExplosion = explosion;
        TheSound::Play(SoundInGame::explosion);
    }
}

void BulletArcher::LandPoison() {
    HitEnemy();
    if (engine::GameObject* splash = ShowPoolEffect(ITEMS_POOLING::Explosion_Poision)) {
        objExplosion = splash;
    }
    LeavePond();
    TheSound::Play(SoundInGame::explosion_poison);
}

void BulletArcher::LeavePond() const {
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    if (pools == nullptr || pools->objSkill_PondOfPoison.empty()) {
        return;
    }
    engine::GameObject* pond = pools->GetPoolOf(pools->objSkill_PondOfPoison).GetItem();
    Supporter* zone = pond != nullptr ? pond->GetComponent<Supporter>() : nullptr;
    if (zone == nullptr) {
        return;
    }
    zone->Damage = Damage() / kPondDamageDivisor;
    zone->lifetime = kPondLifetime;
    // Back to the pool at the end, not destroyed: flasks land all battle long.
    zone->bReturnToPool = true;
    const engine::Vector3 here = transform().position();
    pond->transform().SetPosition({here.x, here.y, 0.0f});
    // Activation starts the pond's timing with the values above.
    pond->SetActive(true);
}

}  // namespace game
