#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialHint;

// "Choose the archer tower": its buy button swells until a tower stands on the map.
// With the board closed the hint tells the way back to it.
class TS_ChooseTower : public TutorialStep {
public:
    static constexpr const char* kBuyButtonName = "Buy_Button_Archer";
    static constexpr const char* kBoardClosedText =
        "Touch any tower placement to go back to tower board";

    TS_ChooseTower() : TutorialStep(EventID::TOWER_PLACED) {}

    engine::Ref<TutorialHint> _textHelper;
    engine::Ref<engine::GameObject> _targetObject;
    std::string _defaultText;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;

protected:
    void Update() override;
};

}  // namespace game
