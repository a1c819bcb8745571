/*
 * Turns the release of Escape into one press of a back button. Update leaves the key alone while
 * an advertisement card claims it; otherwise GoBack tries the top popup, then the scene's roots,
 * then the quit question, and stops at the first that applies.
 */
#include "game/screens/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/config/SceneNames.h"
#include "game/screens/HouseAdCard.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

void BackKey::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void BackKey::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !HouseAdCard::HoldsTheBackKey()) {
        GoBack();
    }
}

void BackKey::GoBack() {
    const ThePopupManager* popups = ThePopupManager::Instance();
    if (const engine::GameObject* top = popups != nullptr ? popups->TopScreen() : nullptr) {
        if (engine::Button* back = BackKeyButton::TopUnder(*top)) {
            back->onClick().Invoke();
        }
        // Returns even when the popup has no back button, so the screen under it never reacts.
        return;
    }
    for (const engine::GameObject* root : engine::SceneRoots()) {
        if (engine::Button* back = BackKeyButton::TopUnder(*root)) {
            back->onClick().Invoke();
            // One press is one step: later roots are not asked.
            return;
        }
    }
    if (TheUIManager::isLoadingScene(TheEnumManager::SCENE::Menu)) {
        TheUIManager::ShowPopup(PopupID::Quit);
    }
}

}  // namespace game
