/*
 * Drops an object along a slanted line onto a point and sets off the landing there. Play places
 * and turns it and raises bPlay; Update moves it each frame and calls Land on arrival, which
 * lowers the flag again.
 */
#include "game/towers/projectiles/FireMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/battle/EnemySkillEvents.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/Flight.h"

namespace game {

void FireMove::Play(engine::Vector2 _target) {
    vTargetPos = _target;
    // For a target at (1, 2) the fall starts at (6, 10).
    vStartPos = _target + kStartOffset;
    transform().SetPosition({vStartPos.x, vStartPos.y, 0.0f});
    // Turned from straight down to its slanted path, about -32 degrees.
    const float slant =
        std::atan(kStartOffset.y / kStartOffset.x) * engine::mathf::kRad2Deg - 90.0f;
    // atan(8 / 5) is about 58 degrees, and taking 90 away leaves the -32.
    transform().SetEulerAngles({0.0f, 0.0f, slant});
    bPlay = true;
    vCurrentPos = vStartPos;
}

void FireMove::Update() {
    if (!bPlay) {
        return;
    }
    vCurrentPos = Flight::Step(vCurrentPos, vTargetPos, fSpeed);
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, 0.0f});
    if (Flight::Arrived(vCurrentPos, vTargetPos)) {
        Land();
    }
}

void FireMove::Land() {
    bPlay = false;
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    // Without a pool manager or an item from it only the explosion object is skipped; the hit is
    // still posted, the fire deactivated and the sound played.
    if (engine::GameObject* explosion =
            pools != nullptr
                ? pools->GetObj(TheEnumManager::ITEMS_POOLING::Explosion_of_mine).GetItem()
                : nullptr) {
        explosion->transform().SetPosition({vTargetPos.x, vTargetPos.y, 0.0f});
        explosion->transform().SetLocalScale(engine::Vector3::one());
        explosion->SetActive(true);
    }
    EnemySkillEvents::OnUserSkillBoomFromSky().Post(vTargetPos);
    gameObject().SetActive(false);
    TheSound::Play(SoundInGame::explosion);
}

}  // namespace game
