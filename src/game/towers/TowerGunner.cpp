/*
 * Damages the target at once, then switches on one of five flash objects chosen by where the
 * target stands relative to the tower.
 */
#include "game/towers/TowerGunner.h"

#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/services/TheSound.h"

namespace game {

TowerGunner::FIRE TowerGunner::FireDirection(engine::Vector2 t, engine::Vector2 p) {
    if (p.x > t.x) {
        if (p.y > t.y) {
            return FIRE::Fire_0;
        }
        // With the tower at (0, 0), a target at (1, -3) gives Fire_90 and one at (3, -1) gives
        // Fire_45. An exact diagonal counts as straight down.
        return p.x - t.x <= t.y - p.y ? FIRE::Fire_90 : FIRE::Fire_45;
    }
    // Equal x lands here, so a target straight above gets Fire_180.
    if (p.y > t.y) {
        return FIRE::Fire_180;
    }
    return t.x - p.x <= t.y - p.y ? FIRE::Fire_90 : FIRE::Fire_135;
}

void TowerGunner::Attack(Enemy& _enemy) {
    TheSound::Play(SoundInGame::attack_gunmen);
    _enemy.ReduceHP(m_myTowerData.iDamage);
    ShowFire(_enemy.CurrentPos());
}

void TowerGunner::ShowFire(engine::Vector2 targetPos) {
    const std::array<engine::GameObject*, 5> fires = {
        objFire_0.get(), objFire_45.get(), objFire_90.get(), objFire_135.get(), objFire_180.get()};
    // The enum value is the index, so the array must keep the order of FIRE.
    engine::GameObject* fire =
        fires[static_cast<std::size_t>(FireDirection(CurrentPos2D(), targetPos))];
    if (fire != nullptr) {
        fire->SetActive(true);
    }
}

void TowerGunner::SetTowerRender(int _level, bool _animate) {
    ShowLevelSprite(sprTowerRender, LIST_TOWER_SPRITE, _level);
    ShowLevel(_level, _animate);
}

}  // namespace game
