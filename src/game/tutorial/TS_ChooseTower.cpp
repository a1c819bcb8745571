#include "game/tutorial/TS_ChooseTower.h"

#include "engine/ui/Image.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/tutorial/SceneSearch.h"

namespace game {

engine::GameObject* TS_ChooseTower::FindTarget() const {
    const BuyTowerButton* archer = scene_search::FindFirst<BuyTowerButton>(
        [](const BuyTowerButton& button) { return button.gameObject().name() == kBuyButtonName; });
    // The tower's picture swells, not the whole button: the button's own press
    // animation scales the button.
    return archer != nullptr && archer->_towerIcon ? &archer->_towerIcon->gameObject() : nullptr;
}

bool TS_ChooseTower::BoardOpen() const {
    const TheButtonTower* board = TheButtonTower::Instance();
    return board != nullptr && board->objBoardBuyTower &&
           board->objBoardBuyTower->activeInHierarchy();
}

}  // namespace game
