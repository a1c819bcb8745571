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
// map (or has just upgraded), each beside what the next level makes of it; the seconds
// between two attacks carry their unit.
class BoardInfoTower : public TowerInfoPanel {
public:
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

    static BoardInfoTower* Instance() { return ManagerInstance<BoardInfoTower>::Get(); }
    // A figure as the panel writes it: the shortest decimal form ("1.5", "2").
    static std::string NumberText(float value);
    // "now → next" and the unit; the figure alone when the next level has none or the same.
    static std::string FigureText(const std::string& now, const std::string& next,
                                  const std::string& unit = "");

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
