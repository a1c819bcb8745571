#pragma once

#include "game/tutorial/ChooseOnBoardStep.h"

namespace game {

// "Choose the archer tower": its buy button swells until a tower stands on the map.
// With the board closed the hint tells the way back to it.
class TS_ChooseTower : public ChooseOnBoardStep {
public:
    static constexpr const char* kBuyButtonName = "Buy_Button_Archer";
    static constexpr const char* kBoardClosedText =
        "Touch any tower placement to go back to tower board";

    TS_ChooseTower() : ChooseOnBoardStep(EventID::TOWER_PLACED, kBoardClosedText) {}

protected:
    engine::GameObject* FindTarget() const override;
    bool BoardOpen() const override;
};

}  // namespace game
