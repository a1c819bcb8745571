#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The about popup: the way to start the game over (behind a notice that asks first) and
// the link to the studio's other games.
class AboutUs : public engine::Component {
public:
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buResetGame;
    engine::Ref<engine::Button> buMoreGame;

    // The popup layer's builder for AboutUs.
    static void BuildScreen(engine::GameObject& screen);
};

}  // namespace game
