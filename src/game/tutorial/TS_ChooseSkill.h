#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialHint;

// "Choose the guardian skill": its button on the skill board swells until a skill is
// selected. With the board closed the hint tells the way back to it.
class TS_ChooseSkill : public TutorialStep {
public:
    // The corner is where the HUD pins Button_Skills (hud_layout::kSkillButton).
    static constexpr const char* kBoardClosedText =
        "Touch bag icon in right-bottom corner to go back to skill board";

    TS_ChooseSkill() : TutorialStep(EventID::SKILL_SELECTED) {}

    engine::Ref<TutorialHint> _textHelper;
    engine::Ref<engine::GameObject> _targetObject;
    std::string _defaultText;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;
    // The guardian's button, looked for again while none is held; null without one.
    engine::GameObject* GetTargetSkillObject();

protected:
    void Update() override;
};

}  // namespace game
