/*
 * Shows a hint and a pointer together while the step runs; Init hides both beforehand and the end
 * hides them again.
 */
#include "game/tutorial/TS_StartWave.h"

#include "game/tutorial/TutorialHint.h"

namespace game {

void TS_StartWave::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    Show(_textHelper, false);
    Show(_pointer, false);
}

void TS_StartWave::OnStartStep() {
    Show(_textHelper, true);
    Show(_pointer, true);
}

void TS_StartWave::OnEndStep() {
    Show(_textHelper, false);
    Show(_pointer, false);
}

}  // namespace game
