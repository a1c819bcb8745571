#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The battle under the keyboard: Space calls the next wave while its mark shows, P
// pauses behind the settings popup and resumes, F toggles the speed, 1 to 7 buy the
// kind of that card of an open buy board. A window that loses the focus pauses the
// battle as P does. Each key does what a tap on the same control does, so a locked or
// too dear card answers as it would to a tap; none acts under a popup but P's resume.
// (Escape is the back key's, which presses the pause button here.)
class BattleKeys : public engine::Component {
public:
    static constexpr int kCardKeys = 7;

    // The HUD's pause (settings) and speed buttons.
    engine::Ref<engine::Button> buPause;
    engine::Ref<engine::Button> buFaster;

protected:
    void Update() override;

private:
    void Pause() const;
    static void CallNextWave();
    static void BuyCard(int index);
};

}  // namespace game
