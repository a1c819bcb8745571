/*
 * Binds a button to the settings popup; Awake finds the button once, and on an object without one
 * the other two methods do nothing.
 */
#include "game/screens/ButtonSettings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/TheUIManager.h"

namespace game {

void ButtonSettings::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        _button = *button;
    }
}

void ButtonSettings::OnEnable() {
    if (_button) {
        _button->onClick().AddListener([] { TheUIManager::ShowPopup(PopupID::Setting); });
    }
}

void ButtonSettings::OnDisable() {
    if (_button) {
        // This clears every listener on the button, including those added by other code.
        _button->onClick().RemoveAllListeners();
    }
}

}  // namespace game
