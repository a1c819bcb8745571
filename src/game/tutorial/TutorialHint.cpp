/*
 * Switches the hint's own object on and off and passes text to its label; without a label, reading
 * gives an empty string and writing does nothing.
 */
#include "game/tutorial/TutorialHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void TutorialHint::Show(bool shown) {
    gameObject().SetActive(shown);
}

bool TutorialHint::Shown() const {
    return gameObject().activeInHierarchy();
}

std::string TutorialHint::Text() const {
    return txtHint ? txtHint->text() : std::string();
}

void TutorialHint::SetText(const std::string& text) {
    if (txtHint) {
        txtHint->SetText(text);
    }
}

}  // namespace game
