#include "game/tutorial/TS_ChooseSkill.h"

#include "game/hud/UIGameplay.h"
#include "game/skills/ButtonSkill.h"
#include "game/tutorial/SceneSearch.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void TS_ChooseSkill::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    GetTargetSkillObject();
    Show(_textHelper, false);
    if (_textHelper) {
        _defaultText = _textHelper->Text();
    }
}

engine::GameObject* TS_ChooseSkill::GetTargetSkillObject() {
    if (!_targetObject) {
        const ButtonSkill* guardian =
            scene_search::FindFirst<ButtonSkill>([](const ButtonSkill& button) {
                return button.skill == ButtonSkill::SKILL::skill_guardian;
            });
        if (guardian != nullptr) {
            _targetObject = guardian->gameObject();
        }
    }
    return _targetObject.get();
}

void TS_ChooseSkill::OnStartStep() {
    if (engine::GameObject* target = GetTargetSkillObject()) {
        StartPulse(*target);
    }
    Show(_textHelper, true);
}

void TS_ChooseSkill::Update() {
    if (!_textHelper) {
        return;
    }
    const UIGameplay* hud = UIGameplay::Instance();
    const bool boardOpen =
        hud != nullptr && hud->objBoardSkill && hud->objBoardSkill->activeInHierarchy();
    _textHelper->SetText(boardOpen ? _defaultText : kBoardClosedText);
}

void TS_ChooseSkill::OnEndStep() {
    Show(_textHelper, false);
    if (_targetObject) {
        StopPulse(_targetObject->GetComponent<Pulse>());
    }
}

}  // namespace game
