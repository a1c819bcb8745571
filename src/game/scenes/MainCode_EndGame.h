#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The closing scene after the last level: music, a way back to the menu, and the
// links to rate the game and to the studio's other games.
class MainCode_EndGame : public engine::Component {
public:
    engine::Ref<engine::Button> buRateUs;
    engine::Ref<engine::Button> buMoreGame;
    engine::Ref<engine::Button> buMenu;

protected:
    void Start() override;
};

// Registers the EndGame scene: camera, canvas, the closing words and the three buttons.
void RegisterEndGameScene();

}  // namespace game
