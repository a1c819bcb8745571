#pragma once

#include "game/tutorial/ChooseOnBoardStep.h"

namespace game {

// "Choose the guardian skill": its button on the skill board swells until a skill is
// selected. With the board closed the hint tells the way back to it.
class TS_ChooseSkill : public ChooseOnBoardStep {
public:
    // The corner is where the HUD pins Button_Skills (hud_layout::kSkillButton).
    static constexpr const char* kBoardClosedText =
        "Touch bag icon in right-bottom corner to go back to skill board";

    TS_ChooseSkill() : ChooseOnBoardStep(EventID::SKILL_SELECTED, kBoardClosedText) {}

protected:
    engine::GameObject* FindTarget() const override;
    bool BoardOpen() const override;
};

}  // namespace game
