#pragma once

#include "engine/core/Component.h"

namespace game {

// The back key (Escape, a phone's back key) goes back one step: it presses the back
// button of the top popup, or else of the scene (the level map, the upgrades and the
// encyclopedia go to the menu, the battle pauses behind its settings). On the menu,
// which has no way back, it asks whether to quit. A popup without a back button (the
// end of a battle) keeps the key; so does a house advertisement card, which closes on it.
// Lives with the persistent managers, made at boot.
class BackKey : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    static void GoBack();
};

}  // namespace game
