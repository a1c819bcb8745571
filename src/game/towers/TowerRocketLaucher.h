#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/towers/Tower.h"

namespace game {

// The rocket launcher: one rocket per attack at level_1 and level_2, a volley of
// three from its three tubes at level_3 and level_4. It takes the nearest enemy at
// every search and fires wherever that enemy stands.
class TowerRocketLaucher : public Tower {
public:
    static constexpr int kVolley = 3;
    static constexpr float kVolleyGap = 0.2f;  // seconds between two rockets

    engine::Ref<engine::GameObject> _bullet;
    engine::Ref<engine::GameObject> m_tranBulletPos1;  // the three tube mouths
    engine::Ref<engine::GameObject> m_tranBulletPos2;
    engine::Ref<engine::GameObject> m_tranBulletPos3;
    LevelBodies LIST_TOWER_LEVEL;

    void Attack(Enemy& _enemy) override;
    void SetTowerRender(int _level, bool _animate) override;

private:
    engine::Routine Volley(engine::Ref<Enemy> target);
    // One rocket from the tube; false when none was launched.
    bool Fire(const engine::Ref<engine::GameObject>& tube, Enemy& target);
};

}  // namespace game
