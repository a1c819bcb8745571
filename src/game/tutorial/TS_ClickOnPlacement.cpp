#include "game/tutorial/TS_ClickOnPlacement.h"

#include "engine/core/Transform.h"
#include "game/tutorial/TutorialHint.h"

namespace game {

void TS_ClickOnPlacement::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    Show(_pointer, false);
    Show(_textHelper, false);
}

void TS_ClickOnPlacement::OnStartStep() {
    Show(_pointer, false);
    Show(_textHelper, true);
}

void TS_ClickOnPlacement::Update() {
    // From the frame after the start: the placement has found its place by then.
    if (_pointer && !_pointer->activeSelf() && _placementTarget) {
        ShowPointerAbove(*_pointer, _placementTarget->transform().position());
    }
}

void TS_ClickOnPlacement::OnEndStep() {
    Show(_pointer, false);
    Show(_textHelper, false);
}

}  // namespace game
