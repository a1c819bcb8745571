#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleContext.h"
#include "game/config/TowerKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MyTowerData;

// The battle's tower panel: the figures of the tower the player has selected on the
// map (or has just upgraded), without units.
class BoardInfoTower : public TowerInfoPanel {
public:
    using TOWER = TheEnumManager::TOWER;

    static BoardInfoTower* Instance() { return ManagerInstance<BoardInfoTower>::Get(); }
    // A figure as the panel writes it: the shortest decimal form ("1.5", "2").
    static std::string NumberText(float value);

    engine::Ref<engine::Image> iImageIconTower;
    engine::Ref<engine::Text> txtRange;
    engine::Ref<engine::Text> txtSpeedAttack;
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtTowerName;
    engine::Ref<engine::Text> txtLevel;

    void ShowContent(TOWER _eTower, const MyTowerData& _towerdata);
    void ShowTowerInfo(engine::GameObject& tower) override;
    void Hide() override;

protected:
    void Awake() override;
    void Start() override;

private:
};

}  // namespace game
