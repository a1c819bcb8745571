/*
 * Records which popups were asked for and announces each one through the event manager. The
 * end-of-battle calls wait first, then go through the same ShowPopup as any other request.
 */
#include "game/screens/TheUIManager.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/TheEventManager.h"

namespace game {

namespace {
constexpr float kEndPopupDelay = 2.0f;
}

void TheUIManager::Awake() {
    // Only the object that wins the claim is kept across scene loads.
    if (instance_.Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

void TheUIManager::VictoryPopup() {
    Invoke("ShowVictoryPopup", kEndPopupDelay, [this] { ShowVictoryPopup(); });
}

void TheUIManager::DefeatPopup() {
    Invoke("ShowGameoverDefeat", kEndPopupDelay, [this] { ShowGameoverDefeat(); });
}

void TheUIManager::ShowVictoryPopup() {
    ShowPopup(PopupID::Victory);
}

void TheUIManager::ShowGameoverDefeat() {
    ShowPopup(PopupID::Gameover);
}

void TheUIManager::ShowPopup(PopupID ePopup) {
    // Must come before the cast below: a value outside the enum would be out of range for the
    // bitset, whose set throws.
    if (!IsDefined(ePopup)) {
        engine::Debug::LogWarning("Unknown popup " + ToString(ePopup));
        return;
    }
    TheUIManager* ui = Instance();
    if (ui == nullptr) {
        engine::Debug::LogWarning("No TheUIManager: popup " + ToString(ePopup) + " not shown");
        return;
    }
    ui->showing_.set(static_cast<std::size_t>(ePopup));
    engine::Debug::Log("Popup shown: " + ToString(ePopup));
    // Set before the event is posted, so its listeners can read popUp to learn which popup opened.
    popUp = ePopup;
    TheEventManager::PostEvent(EventID::OPEN_UI_POPUP);
}

bool TheUIManager::IsShowing(PopupID ePopup) {
    const TheUIManager* ui = Instance();
    return ui != nullptr && IsDefined(ePopup) &&
           ui->showing_.test(static_cast<std::size_t>(ePopup));
}

}  // namespace game
