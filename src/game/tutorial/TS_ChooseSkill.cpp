/*
 * Answers the base step's two questions: which button to pulse, found by its skill value in the
 * whole scene, and whether the skill board shows.
 */
#include "game/tutorial/TS_ChooseSkill.h"

#include "game/hud/UIGameplay.h"
#include "game/skills/ButtonSkill.h"
#include "game/tutorial/SceneSearch.h"

namespace game {

engine::GameObject* TS_ChooseSkill::FindTarget() const {
    const ButtonSkill* guardian =
        scene_search::FindFirst<ButtonSkill>([](const ButtonSkill& button) {
            return button.skill == ButtonSkill::SKILL::skill_guardian;
        });
    return guardian != nullptr ? &guardian->gameObject() : nullptr;
}

bool TS_ChooseSkill::BoardOpen() const {
    const UIGameplay* hud = UIGameplay::Instance();
    // Without a HUD or a board object the board counts as closed.
    return hud != nullptr && hud->objBoardSkill && hud->objBoardSkill->activeInHierarchy();
}

}  // namespace game
