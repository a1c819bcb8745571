/*
 * Runs a zone from activation to its end. OnEnable resets the state and starts a pond's end timer,
 * OnTriggerStay2D applies poison or sets off the mine, and both ends meet in DestroyThis.
 */
#include "game/battle/Supporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemySkillEvents.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/services/TheSound.h"

namespace game {

void Supporter::OnEnable() {
    // A pooled zone is reused, so the flag left by its last end must be cleared.
    _disposed = false;
    _createTime = engine::Time::time();
    if (type == SUPPORTER::Poison) {
        Invoke(kEndTimer, lifetime, [this] { DestroyThis(); });
    }
}

void Supporter::OnDisable() {
    // A zone put away (a pooled pond) has no end to wait for until its next use.
    CancelInvoke(kEndTimer);
}

void Supporter::OnTriggerStay2D(engine::Collider2D& other) {
    Enemy* enemy = other.gameObject().GetComponent<Enemy>();
    if (_disposed || enemy == nullptr) {
        return;
    }
    const float age = engine::Time::time() - _createTime;
    if (type == SUPPORTER::MineOnTheRoad) {
        if (age >= kMineArming) {
            Explode();
        }
    } else if (age >= kPoisonInterval) {
        enemy->HitPondOfPoison(Damage);
        // Restarts the interval for the whole pond: after a poisoning at 1.0 s, no enemy is
        // poisoned before 1.5 s.
        _createTime = engine::Time::time();
    }
}

void Supporter::Explode() {
    const engine::Vector3 here = transform().position();
    EnemySkillEvents::OnUsedSkillMineOnRoad().Post({here.x, here.y});
    if (TheObjPoolingManager* pools = TheObjPoolingManager::Instance()) {
        if (engine::GameObject* explosion =
                pools->GetObj(TheEnumManager::ITEMS_POOLING::Explosion_of_mine).GetItem()) {
            explosion->transform().SetPosition(here);
            explosion->SetActive(true);
        }
    }
    TheSound::Play(SoundInGame::explosion_mine_on_road);
    DestroyThis();
}

void Supporter::DestroyThis() {
    // Set first, so a trigger callback still arriving after this point can't explode the mine
    // again.
    _disposed = true;
    if (bReturnToPool) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
