#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/TowerKinds.h"

namespace engine {
class Button;
}

namespace game {

// A tower entry of the encyclopedia: its button shows the kind at the level.
class TowerInfo : public engine::Component {
public:
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

    // The button on the same object, found when created.
    engine::Ref<engine::Button> buThisButton;
    TOWER eTower = TOWER::tower_archer;
    TOWER_LEVEL eTowerLevel = TOWER_LEVEL::level_1;

    void ShowTowerInfo();

protected:
    void Awake() override;
};

}  // namespace game
