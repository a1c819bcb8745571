#include "game/ui/BackKeyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

struct Found {
    engine::Button* button = nullptr;
    int depth = -1;
};

// The deepest wins, so a board opened inside a screen closes before the screen; among
// equals the later, drawn on top.
void FindTop(const engine::GameObject& object, int depth, Found& found) {
    if (!object.activeSelf()) {
        return;
    }
    if (object.GetComponent<BackKeyButton>() != nullptr && depth >= found.depth) {
        if (auto* button = object.GetComponent<engine::Button>();
            button != nullptr && button->interactable()) {
            found = {button, depth};
        }
    }
    for (const engine::Transform* child : object.transform().children()) {
        FindTop(child->gameObject(), depth + 1, found);
    }
}

}  // namespace

void BackKeyButton::Mark(engine::Button& button) {
    if (button.gameObject().GetComponent<BackKeyButton>() == nullptr) {
        button.gameObject().AddComponent<BackKeyButton>();
    }
}

engine::Button* BackKeyButton::TopUnder(const engine::GameObject& root) {
    Found found;
    FindTop(root, 0, found);
    return found.button;
}

}  // namespace game
