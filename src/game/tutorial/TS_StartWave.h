#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialHint;

// "Start the wave": the hand points at the wave mark until it is tapped.
class TS_StartWave : public TutorialStep {
public:
    TS_StartWave() : TutorialStep(EventID::TOUCH_WAVE_MARK) {}

    engine::Ref<TutorialHint> _textHelper;
    engine::Ref<engine::GameObject> _pointer;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;
};

}  // namespace game
