/*
 * Pulses one named button and shows a hint while the step runs. Init looks the button up once, and
 * the start and end work on that stored object, so a button created after Init gets no pulse.
 */
#include "game/tutorial/TS_OpenSkillBoard.h"

#include "engine/ui/Button.h"
#include "game/tutorial/SceneSearch.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void TS_OpenSkillBoard::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    const engine::Button* button =
        scene_search::FindFirst<engine::Button>([](const engine::Button& candidate) {
            return candidate.gameObject().name() == kButtonName;
        });
    if (button != nullptr) {
        _targetObject = button->gameObject();
    }
    Show(_textHelper, false);
}

void TS_OpenSkillBoard::OnStartStep() {
    // Without a button the step still shows its hint.
    if (_targetObject) {
        StartPulse(*_targetObject);
    }
    Show(_textHelper, true);
}

void TS_OpenSkillBoard::OnEndStep() {
    Show(_textHelper, false);
    if (_targetObject) {
        StopPulse(_targetObject->GetComponent<Pulse>());
    }
}

}  // namespace game
