#pragma once

#include "engine/core/Ref.h"
#include "game/towers/Tower.h"

namespace game {

// The cannon: ground enemies only. Its cannon ball bursts on every enemy near the
// impact with the tower's full damage and leaves a crack in the ground.
class TowerStone : public Tower {
public:
    engine::Ref<engine::GameObject> _bullet;
    engine::Ref<engine::GameObject> m_StartBullet;  // the muzzle
    LevelBodies LIST_TOWER_LEVEL;

    void Attack(Enemy& _enemy) override;
    // The nearest walking enemy strictly within range, searched afresh every time.
    void FindCurrentEnemy() override;
    void SetTowerRender(int _level, bool _animate) override;
};

}  // namespace game
