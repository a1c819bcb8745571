#include "game/tutorial/TS_ChooseTower.h"

#include "engine/ui/Image.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/tutorial/SceneSearch.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void TS_ChooseTower::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    const BuyTowerButton* archer = scene_search::FindFirst<BuyTowerButton>(
        [](const BuyTowerButton& button) { return button.gameObject().name() == kBuyButtonName; });
    // The tower's picture swells, not the whole button: the button's own press
    // animation scales the button.
    if (archer != nullptr && archer->_towerIcon) {
        _targetObject = archer->_towerIcon->gameObject();
    }
    Show(_textHelper, false);
    if (_textHelper) {
        _defaultText = _textHelper->Text();
    }
}

void TS_ChooseTower::OnStartStep() {
    if (_targetObject) {
        StartPulse(*_targetObject);
    }
    Show(_textHelper, true);
}

void TS_ChooseTower::Update() {
    if (!_textHelper) {
        return;
    }
    const TheButtonTower* board = TheButtonTower::Instance();
    const bool buyFaceOpen =
        board != nullptr && board->objBoardBuyTower && board->objBoardBuyTower->activeInHierarchy();
    _textHelper->SetText(buyFaceOpen ? _defaultText : kBoardClosedText);
}

void TS_ChooseTower::OnEndStep() {
    Show(_textHelper, false);
    if (_targetObject) {
        StopPulse(_targetObject->GetComponent<Pulse>());
    }
}

}  // namespace game
