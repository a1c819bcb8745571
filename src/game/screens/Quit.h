#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Asks before the game closes; OK lets the click be heard, then quits.
class Quit : public engine::Component {
public:
    // Unscaled, so a paused battle cannot hold the quit back.
    static constexpr float kQuitDelay = 0.5f;

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buOk;

    // The popup layer's builder for Quit.
    static void BuildScreen(engine::GameObject& screen);

    // The quitting routine.
    engine::Routine IeQuit();
};

}  // namespace game
