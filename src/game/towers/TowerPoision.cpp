/*
 * Launches one arc projectile per attack, with no wait and no range check of its own.
 */
#include "game/towers/TowerPoision.h"

#include "engine/core/GameObject.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/BulletBezier.h"

namespace game {

void TowerPoision::Attack(Enemy& _enemy) {
    const engine::Vector3 mouth = m_tranBulletPos->transform().position();
    // When nothing is launched the tower stays silent and _bullet keeps its earlier value.
    if (BulletBezier* flask = LaunchArcBullet(ITEMS_POOLING::Bullet_Posion, mouth, _enemy)) {
        _bullet = &flask->gameObject();
        TheSound::Play(SoundInGame::attack_poison);
    }
}

void TowerPoision::SetTowerRender(int _level, bool _animate) {
    ShowLevelBody(LIST_TOWER_LEVEL, _level);
    ShowLevel(_level, _animate);
}

}  // namespace game
