#pragma once

#include "engine/core/Ref.h"
#include "game/towers/Tower.h"

namespace game {

// The poison tower: a flask at the kept target that leaves a pond of poison.
class TowerPoision : public Tower {
public:
    engine::Ref<engine::GameObject> _bullet;
    engine::Ref<engine::GameObject> m_tranBulletPos;  // the middle flask's mouth
    LevelBodies LIST_TOWER_LEVEL;

    void Attack(Enemy& _enemy) override;
    void FindCurrentEnemy() override { KeepOrFindTarget(); }
    void SetTowerRender(int _level, bool _animate) override;
};

}  // namespace game
