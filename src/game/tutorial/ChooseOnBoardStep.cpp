/*
 * Runs the shared part of the board steps: subclasses name the control and tell whether the board
 * is open, and this code handles the pulse and the hint.
 */
#include "game/tutorial/ChooseOnBoardStep.h"

#include "game/tutorial/TutorialHint.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void ChooseOnBoardStep::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    Target();
    Show(_textHelper, false);
    if (_textHelper) {
        // Saved at Init because Update later overwrites the hint's text.
        _defaultText = _textHelper->Text();
    }
}

engine::GameObject* ChooseOnBoardStep::Target() {
    if (!target_) {
        target_ = FindTarget();
    }
    return target_.get();
}

void ChooseOnBoardStep::OnStartStep() {
    if (engine::GameObject* target = Target()) {
        StartPulse(*target);
    }
    Show(_textHelper, true);
}

void ChooseOnBoardStep::Update() {
    if (_textHelper) {
        _textHelper->SetText(BoardOpen() ? _defaultText : boardClosedText_);
    }
}

void ChooseOnBoardStep::OnEndStep() {
    Show(_textHelper, false);
    // Reads the held reference instead of calling Target, so ending the step starts no new search.
    if (target_) {
        StopPulse(target_->GetComponent<Pulse>());
    }
}

}  // namespace game
