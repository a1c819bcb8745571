/*
 * Polls the keyboard each frame and turns key releases into presses of the HUD's own controls.
 * Update works by priority: P closing the settings, then nothing while a popup shows, then
 * pausing, and last the speed, wave and card keys. Button keys go through the button's click
 * event, so the listeners added elsewhere do the work. The level and the tower board are looked up
 * anew at each release.
 */
#include "game/hud/BattleKeys.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using engine::KeyCode;

constexpr KeyCode kCardKeyCodes[BattleKeys::kCardKeys] = {
    KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3, KeyCode::Digit4,
    KeyCode::Digit5, KeyCode::Digit6, KeyCode::Digit7,
};

bool PopupShowing() {
    const ThePopupManager* popups = ThePopupManager::Instance();
    return popups != nullptr && popups->IsShowing();
}

// A button that is unset, not interactable or hidden by a parent ignores its key.
void Press(const engine::Ref<engine::Button>& button) {
    if (button && button->interactable() && button->gameObject().activeInHierarchy()) {
        button->onClick().Invoke();
    }
}

}  // namespace

void BattleKeys::Update() {
    using engine::Input;
    // Tested before the popup check, which would return first and leave P unable to close the
    // settings.
    if (Input::GetKeyUp(KeyCode::P) && TheUIManager::IsShowing(PopupID::Setting)) {
        TheUIManager::HidePopup(PopupID::Setting);
        return;
    }
    if (PopupShowing()) {
        return;
    }
    const bool playing =
        TheGameStatusManager::CurrentStatus(TheGameStatusManager::GAME_STATUS::Playing);
    if (Input::GetKeyUp(KeyCode::P) || (Input::FocusLost() && playing)) {
        Pause();
        return;
    }
    if (Input::GetKeyUp(KeyCode::F)) {
        Press(buFaster);
    }
    if (Input::GetKeyUp(KeyCode::Space)) {
        CallNextWave();
    }
    for (int card = 0; card < kCardKeys; ++card) {
        if (Input::GetKeyUp(kCardKeyCodes[card])) {
            BuyCard(card);
        }
    }
}

void BattleKeys::Pause() const {
    Press(buPause);
}

void BattleKeys::CallNextWave() {
    const TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    // The first active mark in list order is called and the search ends, so one release calls one
    // mark.
    for (const engine::Ref<TheStartingWaveMark>& mark : level->LIST_STARTING_MARK) {
        if (mark && mark->gameObject().activeInHierarchy()) {
            mark->CallWave();
            return;
        }
    }
}

void BattleKeys::BuyCard(int index) {
    const TheButtonTower* board = TheButtonTower::Instance();
    if (board == nullptr || !board->objBoardBuyTower ||
        !board->objBoardBuyTower->activeInHierarchy()) {
        return;
    }
    // With four cards on the board, key 5 gives index 4, and 4 >= 4 ends here.
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= board->LIST_BUTTON_BUY_TOWER.size()) {
        return;
    }
    if (const BuyTowerButton* card = board->LIST_BUTTON_BUY_TOWER[slot].buButtonBuyTower.get()) {
        Press(card->Button);
    }
}

}  // namespace game
