#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialHint;

// "Tap a placement": the hand points at one placement until the buy board opens.
class TS_ClickOnPlacement : public TutorialStep {
public:
    TS_ClickOnPlacement() : TutorialStep(EventID::SHOW_BUY_TOWER_BOARD) {}

    engine::Ref<TutorialHint> _textHelper;
    engine::Ref<engine::GameObject> _pointer;
    engine::Ref<engine::GameObject> _placementTarget;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;

protected:
    void Update() override;
};

}  // namespace game
