#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialHint;

// "Open the skill board": its button in the corner swells until the board opens.
class TS_OpenSkillBoard : public TutorialStep {
public:
    static constexpr const char* kButtonName = "Button_Skills";

    TS_OpenSkillBoard() : TutorialStep(EventID::SHOW_BOARD_SKILLS) {}

    engine::Ref<TutorialHint> _textHelper;
    engine::Ref<engine::GameObject> _targetObject;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;
};

}  // namespace game
