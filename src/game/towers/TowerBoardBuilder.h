#pragma once

#include <string>

#include "game/config/TowerKinds.h"

namespace engine {
class GameObject;
}

namespace game {

class TheButtonTower;

// Lays out the placement board on the battle HUD: a wooden panel at the bottom edge
// that slides up from below, with one buy button per kind on its buy face and the
// upgrade and sell buttons on its other face. The buy buttons stand in kBoardTowers order.
class TowerBoardBuilder {
public:
    using TOWER = TheEnumManager::TOWER;

    TowerBoardBuilder() = delete;

    // The buy button object of a kind: "Buy_Button_Archer", "Buy_Button_RocketLaucher".
    static std::string BuyButtonName(TOWER kind);

    static TheButtonTower& Build(engine::GameObject& hudCanvas);
};

}  // namespace game
