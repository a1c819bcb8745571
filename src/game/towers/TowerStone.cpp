/*
 * Targeting, firing and level display of the ground cannon: the search fills CURRENT_ENEMY, and
 * Attack answers a given enemy with a pooled arc projectile whose impact effect is chosen here.
 */
#include "game/towers/TowerStone.h"

#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/BulletArcher.h"

namespace game {

void TowerStone::FindCurrentEnemy() {
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    CURRENT_ENEMY = pools != nullptr ? pools->FindNearestEnemy(CurrentPos2D(), m_myTowerData.fRange,
                                                               TheEnumManager::ENEMY_KIND::Infantry)
                                     : nullptr;
}

void TowerStone::Attack(Enemy& _enemy) {
    // The enemy comes from the caller, so flyers are refused here as well, although the search
    // asks for Infantry only.
    if (_enemy.m_enemyData.bIsAirForece || !MainCode_Gameplay::IsSafetyRange(_enemy.CurrentPos())) {
        return;
    }
    const engine::Vector3 muzzle = m_StartBullet->transform().position();
    BulletBezier* ball = LaunchArcBullet(ITEMS_POOLING::Bullet_TowerStone, muzzle, _enemy);
    if (ball == nullptr) {
        return;
    }
    _bullet = &ball->gameObject();
    // Choosing the effect after the launch is early enough, because BulletArcher reads
    // FinishItemToSpawn only when it lands.
    if (auto* explosive = dynamic_cast<BulletArcher*>(ball)) {
        explosive->FinishItemToSpawn = ITEMS_POOLING::CrackHole;
    }
    TheSound::Play(SoundInGame::attack_cannonner);
}

void TowerStone::SetTowerRender(int _level, bool _animate) {
    ShowLevelBody(LIST_TOWER_LEVEL, _level);
    ShowLevel(_level, _animate);
}

}  // namespace game
