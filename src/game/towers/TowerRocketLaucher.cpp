/*
 * Launches arc projectiles, either one at once or several through a timed routine, depending on
 * eTowerLevel. Both paths go through Fire, whose result decides whether the sound is played.
 */
#include "game/towers/TowerRocketLaucher.h"

#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/BulletBezier.h"

namespace game {

void TowerRocketLaucher::Attack(Enemy& _enemy) {
    if (eTowerLevel <= TOWER_LEVEL::level_2) {
        if (Fire(m_tranBulletPos1, _enemy)) {
            TheSound::Play(SoundInGame::attack_magic);
        }
        return;
    }
    StartCoroutine(Volley(&_enemy));
}

engine::Routine TowerRocketLaucher::Volley(engine::Ref<Enemy> target) {
    const std::array<engine::Ref<engine::GameObject>, kVolley> tubes = {
        m_tranBulletPos1, m_tranBulletPos2, m_tranBulletPos3};
    for (const engine::Ref<engine::GameObject>& tube : tubes) {
        // The target is looked up again for each tube, at 0, 0.2 and 0.4 seconds. Once it is gone
        // the remaining tubes launch nothing, but the routine still runs through its waits.
        if (Enemy* enemy = target.get(); enemy != nullptr && Fire(tube, *enemy)) {
            TheSound::Play(SoundInGame::attack_rocket_laucher);
        }
        co_await engine::WaitForSeconds{kVolleyGap};
    }
}

bool TowerRocketLaucher::Fire(const engine::Ref<engine::GameObject>& tube, Enemy& target) {
    const engine::Vector3 mouth = tube->transform().position();
    BulletBezier* rocket = LaunchArcBullet(ITEMS_POOLING::Bullet_RocketLaucher, mouth, target);
    if (rocket == nullptr) {
        return false;
    }
    // Holds just the latest rocket; a volley overwrites it with each launch.
    _bullet = &rocket->gameObject();
    return true;
}

void TowerRocketLaucher::SetTowerRender(int _level, bool _animate) {
    ShowLevelBody(LIST_TOWER_LEVEL, _level);
    ShowLevel(_level, _animate);
}

}  // namespace game
